#include "tonvex/maps/platform/AbstractPlatForm.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void AbstractPlatForm::init(int x, int y) {
    addMap(x, y);
    auto run = game();
    auto row = run ? run->getDisArr(0) : nullptr;
    if (row && row->numChildren() > 0) {
        mainContainer(std::dynamic_pointer_cast<rt::Sprite>(row->getChildAt(0)));
        if (mainContainer() && container()) mainContainer()->addChild(container());
    }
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
    if (container() && art) container()->addChild(art);
}

}  // namespace tonvex
