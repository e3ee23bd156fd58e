/*
 * Counts engine runs through a wait and an eruption, then starts over. Each time the count
 * completes another second's worth of frames, the cell's path cost is set to the seconds counted.
 * Once the count reaches the delay, each run moves the picture on one frame, and frames in the
 * struck range hit the cell.
 */
#include "tonvex/maps/platform/LavaOrgan.h"

#include <cmath>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/StageHazard.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

LavaOrgan::LavaOrgan(const std::shared_ptr<Game>& run) : AbstractPlatForm(run) {}

std::shared_ptr<LavaOrgan> LavaOrgan::create(const std::shared_ptr<Game>& run, int x, int y) {
    auto vent = std::make_shared<LavaOrgan>(run);
    vent->init(x, y);
    return vent;
}

void LavaOrgan::init(int x, int y) {
    x_ = x;
    y_ = y;
    if (auto board = map(); board && !board->isOutofScene(x, y))
        board->getGrid(x, y)->lavaOrgan = sharedFrom(this);
    AbstractPlatForm::init(x, y);
    if (auto run = game(); run && run->gameEngine)
        run->gameEngine->addEngineHandler(GameEngine::Handler(this, &LavaOrgan::lavaEngine));
    count_ = 0;
    // Overwrites any delay set earlier, so eruptDelay has a lasting effect only after init.
    delay_ = DEFAULT_DELAY;
}

void LavaOrgan::eruptDelay(double seconds) {
    delay_ = static_cast<int>(TonvexConst::FRAME_RATE * seconds);
}

void LavaOrgan::setMc() {
    picture_ = SafeAttach::clip(ART);
    picture_->gotoAndStop(1);
    showArt(picture_);
}

void LavaOrgan::lavaEngine() {
    auto hold = strongRef();
    ++count_;
    auto board = map();
    // The count runs on during the eruption too, so the cost keeps rising until the reset and then
    // starts again from 1.
    if (board && count_ % TonvexConst::FRAME_RATE == 0)
        board->setNodeCost(x_, y_, std::floor(double(count_) / TonvexConst::FRAME_RATE));
    if (count_ < delay_ || !picture_) return;
    // From frame 1 the 33rd step reaches frame 34, and with art long enough 34 to 77 gives 44
    // strikes.
    picture_->gotoAndStop(picture_->currentFrame() + 1);
    const int frame = picture_->currentFrame();
    if (frame >= FIRST_STRUCK_FRAME && frame <= LAST_STRUCK_FRAME) {
        if (frame == SOUND_FRAME) SoundManger::getInstance()->creatSound(SOUND);
        StageHazard::strikeCell(game(), x_, y_);
    }
    // Art too short to close the eruption would otherwise strike for ever: its end ends it.
    if (frame >= picture_->totalFrames()) {
        picture_->gotoAndStop(1);
        // The whole delay is waited again before the next eruption.
        count_ = 0;
    }
}

}  // namespace tonvex
