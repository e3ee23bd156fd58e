#pragma once
#include "runtime/display/ChildFactory.h"

namespace art {

// "UI_MainMenu": title, the start, controls and more-games buttons, the effects and music
// toggles (frame 1 on, 2 off), the quality cycle (high, medium, low), the three episode links
// and the robots on the floor.
class MainMenuArt {
public:
    static void registerSymbols();
    // The toggles, shared with the pause screen.
    static rt::ChildFactory soundToggle();
    static rt::ChildFactory musicToggle();
    static rt::ChildFactory qualityToggle();
};

}  // namespace art
