/*
 * Turns a strike on a cell into an event: strike finds the switch there, and changeDirection
 * dispatches DIRECTION_CHANGE, which WaterSlide::changeHandler answers, before it plays the flip.
 */
#include "tonvex/maps/platform/SlideSwitch.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

std::shared_ptr<SlideSwitch> SlideSwitch::create(const std::shared_ptr<Game>& run, int x, int y) {
    auto tile = std::make_shared<SlideSwitch>(run);
    tile->init(x, y);
    return tile;
}

void SlideSwitch::setMc() {
    auto art = SafeAttach::clip(DEFAULT_ART);
    art->gotoAndStop(ART_FRAME);
    showArt(art);
}

void SlideSwitch::changeDirection() {
    // Keeps the switch alive if a listener drops the last other reference to it.
    auto hold = sharedFrom(this);
    dispatchEvent(DIRECTION_CHANGE);
    auto art = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(mc());
    if (art && art->numChildren() > 0)
        if (auto flip = std::dynamic_pointer_cast<rt::MovieClip>(art->getChildAt(0))) flip->play();
}

void SlideSwitch::strike(const Map& board, int x, int y) {
    // An empty cell or another kind of platform gives null here, so callers need not check first.
    if (auto tile = std::dynamic_pointer_cast<SlideSwitch>(board.getPlatForm(x, y)))
        tile->changeDirection();
}

}  // namespace tonvex
