/*
 * Runs a chain of check points: a valid hit adds a point, hides this one and may show the next.
 * isShow_ and isHit_ together decide whether a hit can count, and show resets both.
 */
#include "tonvex/maps/platform/CheckPoint.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

CheckPoint::CheckPoint(const std::shared_ptr<Game>& run, std::shared_ptr<CheckPoint> next,
                       int owner)
    : AbstractPlatForm(run), next_(std::move(next)), owner_(owner) {}

std::shared_ptr<CheckPoint> CheckPoint::create(const std::shared_ptr<Game>& run, int x, int y,
                                               std::shared_ptr<CheckPoint> next, int owner) {
    auto point = std::make_shared<CheckPoint>(run, std::move(next), owner);
    point->init(x, y);
    return point;
}

void CheckPoint::setMc() {
    auto art = SafeAttach::clip(DEFAULT_ART);
    // Owner 2 gives 97 + 3 = frame 100; a base one stays on 97.
    art->gotoAndStop(BASE_FRAME + (isBase() ? 0 : owner_ + 1));
    showArt(art);
}

void CheckPoint::show() {
    isShow_ = true;
    // Clearing the old hit lets a check point that is shown again score once more.
    isHit_ = false;
    if (mc()) mc()->setAlpha(1);
}

void CheckPoint::hide() {
    isShow_ = false;
    if (mc()) mc()->setAlpha(0);
}

void CheckPoint::hit(int robotNum) {
    // A base check point has owner -1, so no robot numbered from 0 scores on it.
    if (isHit_ || !isShow_ || owner_ != robotNum) return;
    auto run = game();
    if (!run) return;
    auto hold = strongRef();
    for (const auto& player : run->players) {
        // A player without a robot is no one's: it is passed over.
        if (!player || !player->robot() || player->robot()->robotNum() != robotNum) continue;
        player->scoreData(player->scoreData() + 1);
        if (auto sound = run->soundManager()) sound->creatSound("passCheckPoint");
        hide();
        // The score is already raised here: at 12 the next one appears, at 13 it is left as it
        // was.
        if (next_ && player->scoreData() < LAST_SHOWN_SCORE) next_->show();
        isHit_ = true;
        return;
    }
}

}  // namespace tonvex
