#pragma once

namespace tonvex {

// Types of the screen-flow events: plain events without data, dispatched on the UI container
// (or on the screen itself where its owner listens there) and heard by the screen manager, the
// game run or a parent screen. Some values differ from their names; senders and listeners both
// use the constants, so they match.
struct UIEventConst {
    static constexpr const char* CHANGE_BACK = "change_back_ground";
    static constexpr const char* GAME_SETTING = "game_sitting";
    static constexpr const char* CONTROLS = "controls";
    static constexpr const char* POWER_UPS = "power_ups";
    static constexpr const char* SELECT_CHARACTER = "select_character";
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* FIRSTmap_LOAD_OVER = "firstmap_load_over";
    static constexpr const char* CREDITS = "credits";
    static constexpr const char* MAINMENU = "main_menu";
    static constexpr const char* PAUSE = "pause";
    static constexpr const char* RESUME = "resume";
    static constexpr const char* INTERFACE_DISPLAY = "interface_display";
    static constexpr const char* XMLLOADING_COMPLETE = "XMLLOADING_COMPLETE";
    static constexpr const char* KEY_DOWN = "down";
    static constexpr const char* KEY_ERROR = "error";
    static constexpr const char* KEY_NORMAL = "normanl";
    static constexpr const char* CLOSE_SET_AVATAR_SCREEN = "CLOSE_SET_AVATAR_SCREEN";
    static constexpr const char* CLOSE_UPLOAD_SUCCESS_SCREEN = "CLOSE_UPLOADING_SCREEN";
    static constexpr const char* CLOSE_UPLOAD_FAILED_SCREEN = "CLOSE_UPLOAD_FAILED_SCREEN";
    static constexpr const char* TRY_AGAIN_UPLOAD_AVATAR = "TRY_AGAIN_UPLOAD_AVATAR";
};

}  // namespace tonvex
