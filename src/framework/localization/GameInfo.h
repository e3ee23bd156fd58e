#pragma once
#include <string>

namespace framework {

// The game facts that the start-up records for the localization and display classes.
struct GameInfo {
    static inline bool cnversion = false;
    static inline std::string portal = "family";
    static inline std::string name = "game_name";
    static inline std::string html = "Game-Name.html";
    static inline int width = 550;
    static inline int height = 400;
};

}  // namespace framework
