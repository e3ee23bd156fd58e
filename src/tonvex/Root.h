#pragma once
#include <string>

#include "framework/Template/AbstractRootClass.h"

namespace tonvex {

// The game movie's document class and its build constants.
class Root : public framework::AbstractRootClass {
public:
    static constexpr const char* VERSION_NUM = "v.1.0.0";
    // The __flags__ keep the game's own names, reserved spelling and all.
    // Debug build: main sprite not clipped, version label and debug tools at once; computer
    // players show their target, robots their captions.
    static constexpr bool __debug__ = false;  // NOLINT(bugprone-reserved-identifier)
    // Read the game data from "tonvex_4.xml" next to the program instead of the embedded copy.
    static constexpr bool __loadXML__ = false;  // NOLINT(bugprone-reserved-identifier)
    static constexpr bool __cheat__ = false;    // NOLINT(bugprone-reserved-identifier)
    static constexpr int STAGE_WIGHT = 700;
    static constexpr int STAGE_HEIGHT = 510;
    static constexpr int GAME_FRAMERATE = 30;
    static constexpr const char* GAME_NAME = "tonvex 4";
    static constexpr const char* PORTAL_TYPE = "tween";
    static constexpr const char* LOADING_CLASS_NAME = "korvan.tonvex4.ui.UILoading";
    static constexpr const char* GAME_CLASS_NAME = "Main";
    // The game's identifier at the portal services: a setting (TONVEX_VELTO_ID in the
    // environment, else the build's value), passed to the services only and never logged.
    static std::string VELTO_ID();

    // The constants by name, as the start-up template reads them.
    static Constants constants();

    explicit Root(const Key& key, Constants constants = Root::constants());

    // Registers the classes the start makes by name: the document class "Root", the loading
    // screen and the main class. Safe to call more than once.
    static void registerClasses();

protected:
    void script0() override;
    void script1() override;
    void script2() override;
    void initSettingBeforeLoading() override;
};

}  // namespace tonvex
