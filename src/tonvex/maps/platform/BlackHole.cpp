/*
 * Shows one frame of the shared floor art, chosen at construction.
 */
#include "tonvex/maps/platform/BlackHole.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

BlackHole::BlackHole(const std::shared_ptr<Game>& run, int artNum)
    : AbstractPlatForm(run), artNum_(artNum) {}

std::shared_ptr<BlackHole> BlackHole::create(const std::shared_ptr<Game>& run, int x, int y,
                                             int artNum) {
    auto tile = std::make_shared<BlackHole>(run, artNum);
    // The base init calls setMc, which reads artNum_, so the frame has to be stored by the
    // constructor and not after this call.
    tile->init(x, y);
    return tile;
}

void BlackHole::setMc() {
    auto art = SafeAttach::clip(DEFAULT_ART);
    art->gotoAndStop(artNum_);
    showArt(art);
}

}  // namespace tonvex
