#include "art/ArtSymbols.h"

#include "art/blocks/BlockArt.h"
#include "art/bombs/BombArt.h"
#include "art/bombs/BreakArt.h"
#include "art/bombs/FlameArt.h"
#include "art/items/ItemIconArt.h"
#include "art/items/WeaponCounterArt.h"
#include "art/layouts/LayoutArt.h"
#include "art/robots/RobotArt.h"
#include "art/symbols/AimMarker.h"
#include "art/world/HazardArt.h"
#include "art/world/WorldArt.h"
#include "runtime/display/Library.h"

namespace art {

void registerSymbols() {
    // Families register here as they are drawn.
    RobotArt::registerSymbols();
    LayoutArt::registerSymbols();
    rt::Library::registerSymbol(AimMarker::NAME, &AimMarker::make);
    BombArt::registerSymbols();
    FlameArt::registerSymbols();
    BreakArt::registerSymbols();
    ItemIconArt::registerSymbols();
    WeaponCounterArt::registerSymbols();
    BlockArt::registerSymbols();
    WorldArt::registerSymbols();
    HazardArt::registerSymbols();
}

}  // namespace art
