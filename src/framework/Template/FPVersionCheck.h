#pragma once
#include <string>

namespace framework {

// Refuses a runtime older than the one the movie needs.
class FPVersionCheck {
public:
    static constexpr const char* ALLOW_VERSION_MIN = "9,0,0,0";

    // The runtime's version text: a platform word, a space, four comma-separated numbers.
    static std::string getVersion();

    // Compares `version` (getVersion() by default) with the minimum place by place; on refusal
    // logs both texts and throws std::runtime_error ending with the minimum version.
    static void checkVersion();
    static void checkVersion(const std::string& version);
    // The same comparison without logging or throwing.
    static bool accepts(const std::string& version);
};

}  // namespace framework
