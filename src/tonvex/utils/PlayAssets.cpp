/*
 * Lists the art and sound names that play asks for and looks each one up in its library.
 * artNames() joins fixed names with names composed in loops from worlds, layouts, facings and
 * robot numbers, while soundNames() is a plain list. check() walks both and collects what is
 * absent, so a name left out of these lists goes unchecked.
 */
#include "tonvex/utils/PlayAssets.h"

#include "runtime/display/Library.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/platform/AbstractPlatForm.h"
#include "tonvex/maps/platform/BasketBallPlatForm.h"
#include "tonvex/maps/platform/LavaOrgan.h"
#include "tonvex/maps/platform/Piranha.h"
#include "tonvex/maps/platform/QuickSand.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {
// Used by both the nombril and the robot loops, so one more facing here would add one nombril name
// and six robot names.
const char* const kFacings[] = {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT};
}

std::vector<std::string> PlayAssets::artNames() {
    // Names taken from class constants follow a change made in those classes; the quoted ones must
    // be kept in step by hand.
    std::vector<std::string> names = {"bomb0",
                                      "exp0",
                                      AbstractItem::ICON_ART,
                                      AbstractItem::EXPLOSION_ART,
                                      AbstractWeapon::COUNTER_ART,
                                      ShieldProp::ART,
                                      Box::ART,
                                      AbstractPlatForm::DEFAULT_ART,
                                      BasketBallPlatForm::ART,
                                      LavaOrgan::ART,
                                      Piranha::ART,
                                      "UI_interface",
                                      "UI_pause",
                                      "winCartoon",
                                      "loseCartoon",
                                      "timeUpCartoon"};
    // Egypt's quicksand pairs come in two colours.
    for (int colour = 1; colour <= 2; ++colour)
        names.push_back(QuickSand::ART_PREFIX + std::to_string(colour));
    // Each world adds four names: its background, then its name followed by Stage1, Stage2 and
    // Stage3.
    for (const char* world : UIManager::WORLDS) {
        names.push_back(std::string("BackGround_") + world);
        for (int layout = 1; layout <= 3; ++layout)
            names.push_back(world + std::string("Stage") + std::to_string(layout));
    }
    for (const char* facing : kFacings) names.push_back(std::string("nombril") + facing);
    // Robot 0 gives "_r0_Dead" and then "_r0" with each facing text appended directly, so five
    // names per robot and thirty in all.
    for (int robot = 0; robot < 6; ++robot) {
        const std::string body = "_r" + std::to_string(robot);
        names.push_back(body + "_Dead");
        for (const char* facing : kFacings) names.push_back(body + facing);
    }
    return names;
}

std::vector<std::string> PlayAssets::soundNames() {
    return {"addBomb",       "bomb",           "eatProp",
            "useNombril",    "dead",           "robotfall",
            Piranha::SOUND,  LavaOrgan::SOUND, BasketBallPlatForm::SOUND,
            "menuTouch",     "menuPress",      "loadingBomb",
            "gameMusic_1",   "gameMusic_2",    "uiMusic",
            "levelComplete", "levelFailed"};
}

// Call it once the libraries are filled, since a name not yet registered counts as missing. An
// empty result means that every listed name was found.
std::vector<std::string> PlayAssets::check() {
    std::vector<std::string> missing;
    for (const auto& name : artNames()) {
        if (rt::Library::has(name)) continue;
        rt::Log::write("art missing: \"" + name + "\"");
        missing.push_back(name);
    }
    for (const auto& name : soundNames()) {
        if (rt::SoundLibrary::has(name)) continue;
        rt::Log::write("sound missing: \"" + name + "\"");
        missing.push_back(name);
    }
    return missing;
}

}  // namespace tonvex
