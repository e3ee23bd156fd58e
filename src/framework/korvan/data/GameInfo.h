#pragma once
#include <string>

namespace framework::korvan {

// The earlier generation's game facts: the same fields and defaults as today's; nothing writes
// them.
struct GameInfo {
    static inline bool cnversion = false;
    static inline std::string portal = "family";
    static inline std::string name = "game_name";
    static inline std::string html = "Game-Name.html";
    static inline int width = 550;
    static inline int height = 400;
};

}  // namespace framework::korvan
