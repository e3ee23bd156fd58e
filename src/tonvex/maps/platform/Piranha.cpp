/*
 * Runs a plant that bites on a timer. init claims four cells around the block, finds the flower
 * clips and hooks piranhaEngine into the game engine. Each engine call then counts, and once the
 * delay is over it steps the flowers and hands the four cells to StageHazard::strikeCell during
 * the bite. The left flower's frame is the clock for all four, so without that flower nothing
 * bites.
 */
#include "tonvex/maps/platform/Piranha.h"

#include <algorithm>

#include "quillet/utils/debug/Trace.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/StageHazard.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

Piranha::Piranha(const std::shared_ptr<Game>& run) : AbstractObject(run) {}

std::shared_ptr<Piranha> Piranha::create(const std::shared_ptr<Game>& run, int x, int y) {
    auto plant = std::make_shared<Piranha>(run);
    plant->init(x, y);
    return plant;
}

void Piranha::init(int x, int y) {
    // Anchored at (4, 4), the plant bites (3, 5), (5, 3), (7, 5) and (5, 7).
    cells_ = {{{x - 1, y + 1}, {x + 1, y - 1}, {x + 3, y + 1}, {x + 1, y + 3}}};
    auto self = sharedFrom(this);
    if (auto board = map()) {
        for (const auto& c : cells_)
            if (auto cell = board->getGrid(c.x, c.y)) cell->piranha = self;
    }
    auto picture = SafeAttach::clip(ART);
    picture->setX(TonvexConst::GRID_WIDTH * x);
    picture->setY(TonvexConst::GRID_WIDTH * y);
    auto flowerMc =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(picture->getChildByName("flowerMc"));
    for (std::size_t i = 0; i < FLOWERS.size(); ++i) {
        if (flowerMc)
            flowers_[i] =
                std::dynamic_pointer_cast<rt::MovieClip>(flowerMc->getChildByName(FLOWERS[i]));
        if (!flowers_[i]) quillet::Trace("||error||", ART, "lacks its flower", FLOWERS[i]);
    }
    mc(picture);
    if (container()) container()->addChild(picture);
    // The plant is drawn over the rows of its block; a block near the bottom keeps the last row.
    toFloorLayer(std::min(y + 4, TonvexConst::MAP_HEIGHT - 1));
    auto run = game();
    if (run && run->gameEngine)
        run->gameEngine->addEngineHandler(GameEngine::Handler(this, &Piranha::piranhaEngine));
    count_ = 0;
    setFlowers(1);
}

void Piranha::setFlowers(int frame) {
    for (const auto& flower : flowers_)
        if (flower) flower->gotoAndStop(frame);
}

void Piranha::piranhaEngine() {
    auto hold = strongRef();
    ++count_;
    const auto& left = flowers_[0];
    // count_ keeps rising past the delay until the bite closes, so the flowers advance one frame a
    // call: frame 2 comes on call 600 and frame 12, the first that strikes, on call 610.
    if (count_ < BITE_DELAY || !left) return;
    setFlowers(left->currentFrame() + 1);
    // Read back after the step, since the left flower's own frame decides strike, sound and end.
    const int frame = left->currentFrame();
    if (frame >= FIRST_BITE_FRAME && frame <= LAST_BITE_FRAME) {
        if (frame == SOUND_FRAME) SoundManger::getInstance()->creatSound(SOUND);
        for (const auto& c : cells_) StageHazard::strikeCell(game(), c.x, c.y);
    }
    // A left flower too short to close the bite would otherwise bite for ever: its end ends it.
    if (frame >= left->totalFrames()) {
        setFlowers(1);
        count_ = 0;
    }
}

void Piranha::dispose() {
    // With no left flower, a later piranhaEngine call would return before striking.
    flowers_ = {};
    AbstractObject::dispose();
}

}  // namespace tonvex
