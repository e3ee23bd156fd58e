#pragma once
#include <string>

#include "art/style/Palette.h"
#include "runtime/display/ChildFactory.h"

namespace art {

// "UI_SETTING": the four mode tiles (1 up, 2 over, 3 chosen), the players, enemies, levels and
// difficulty groups as four-state buttons, the world preview "choose" (1 random, 2 Egypt,
// 3 Cavern, 4 Mysterious, 5 Wedding, 6 Basketball, 7 Restaurant), "mapMenu", the world list
// "showMenu" with its seven buttons, "confirm", "back" and the hint "textMc".
class SettingsArt {
public:
    static void registerSymbols();
    // A four-state choice button whose chosen frame carries a gold ring, so the choice of a
    // group reads at a glance.
    static rt::ChildFactory choiceButton(const std::string& caption, double width, double height,
                                         Palette::Rgb fill = Palette::BUTTON, double fontSize = 16);
};

}  // namespace art
