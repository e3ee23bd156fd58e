#pragma once
#include <string>

namespace tonvex {

// The game's analytics texts; each goes out at most once while the program runs.
class GASender {
public:
    static void sendMainScene();
    // Only while the portal user is logged in.
    static void sendUserLoggedIn();
    // "won " + the mode's word + " mode", whatever the result.
    static void sendModePlay(const std::string& mode);
    static std::string modeText(const std::string& mode);

    GASender() = delete;
};

}  // namespace tonvex
