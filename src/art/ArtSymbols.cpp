/*
 * Fills the runtime's symbol library by calling the registration functions of the art families one
 * after another. Robots, weapons, blocks and world pieces come first, the screens follow, and the
 * host, country box and logo art come last. Nothing is kept or returned here: the result of a call
 * is what the library holds afterwards, from which clips are then created by name. It therefore
 * has to run before the first lookup of an art symbol.
 */
#include "art/ArtSymbols.h"

#include "art/blocks/BlockArt.h"
#include "art/bombs/BombArt.h"
#include "art/bombs/BreakArt.h"
#include "art/bombs/FlameArt.h"
#include "art/flags/CountriesBoxArt.h"
#include "art/host/HostArt.h"
#include "art/items/ItemIconArt.h"
#include "art/items/WeaponCounterArt.h"
#include "art/layouts/LayoutArt.h"
#include "art/robots/RobotArt.h"
#include "art/robots/SheepArt.h"
#include "art/screens/AvatarArt.h"
#include "art/screens/CharacterArt.h"
#include "art/screens/ControlsArt.h"
#include "art/screens/CreditsArt.h"
#include "art/screens/GameOverArt.h"
#include "art/screens/InGameArt.h"
#include "art/screens/LoadingArt.h"
#include "art/screens/MainMenuArt.h"
#include "art/screens/PowerUpsArt.h"
#include "art/screens/ReadingArt.h"
#include "art/screens/ResultArt.h"
#include "art/screens/SettingsArt.h"
#include "art/screens/UnlockArt.h"
#include "art/screens/VeltoLogoArt.h"
#include "art/symbols/AimMarker.h"
#include "art/weapons/MeleeWeaponArt.h"
#include "art/weapons/RangedWeaponArt.h"
#include "art/weapons/ToyWeaponArt.h"
#include "art/world/HazardArt.h"
#include "art/world/MineCartArt.h"
#include "art/world/WorldArt.h"
#include "runtime/display/Library.h"

namespace art {

// A new family needs its include above and a call in this list; without the call, its names are
// not registered from here.
void registerSymbols() {
    // Families register here as they are drawn.
    RobotArt::registerSymbols();
    SheepArt::registerSymbols();
    LayoutArt::registerSymbols();
    // The aim marker is a single symbol with its own factory, so its name and maker go to the
    // library directly.
    rt::Library::registerSymbol(AimMarker::NAME, &AimMarker::make);
    BombArt::registerSymbols();
    FlameArt::registerSymbols();
    BreakArt::registerSymbols();
    ItemIconArt::registerSymbols();
    WeaponCounterArt::registerSymbols();
    RangedWeaponArt::registerSymbols();
    ToyWeaponArt::registerSymbols();
    MeleeWeaponArt::registerSymbols();
    BlockArt::registerSymbols();
    WorldArt::registerSymbols();
    MineCartArt::registerSymbols();
    HazardArt::registerSymbols();
    // Front-end screens; the menu and credits place robots and the help page item icons, so they
    // come after them.
    LoadingArt::registerSymbols();
    ReadingArt::registerSymbols();
    MainMenuArt::registerSymbols();
    CreditsArt::registerSymbols();
    PowerUpsArt::registerSymbols();
    SettingsArt::registerSymbols();
    CharacterArt::registerSymbols();
    ControlsArt::registerSymbols();
    InGameArt::registerSymbols();
    ResultArt::registerSymbols();
    GameOverArt::registerSymbols();
    UnlockArt::registerSymbols();
    AvatarArt::registerSymbols();
    // The mobile host's root and house ads (its ad places the robots).
    HostArt::registerSymbols();
    CountriesBoxArt::registerSymbols();
    VeltoLogoArt::registerSymbols();
}

}  // namespace art
