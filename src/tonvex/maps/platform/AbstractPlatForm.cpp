/*
 * Places a floor tile in three steps: the board takes it, its holder goes to the floor layer, then
 * the virtual setMc makes the picture.
 */
#include "tonvex/maps/platform/AbstractPlatForm.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void AbstractPlatForm::init(int x, int y) {
    addMap(x, y);
    toFloorLayer(floorRow(y));
    setMc();
}

void AbstractPlatForm::addMap(int x, int y) {
    if (auto board = map()) board->addItem(sharedFrom(this), x, y);
}

void AbstractPlatForm::setMc() {
    showArt(SafeAttach::clip(DEFAULT_ART));
}

void AbstractPlatForm::showArt(const rt::DisplayObjectPtr& art) {
    mc(art);
    // Null art is still passed to mc, but not added to the holder.
    if (container() && art) container()->addChild(art);
}

}  // namespace tonvex
