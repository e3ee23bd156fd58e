#pragma once
#include <string>

namespace rt {

// What the program knows of the machine it runs on. Tests and the headless backend can
// override each value.
class Capabilities {
public:
    // The user's language as a code such as "en", "sv", "zh-CN" or "zh-TW", from the locale
    // (LC_ALL, LC_MESSAGES, LANG); "en" when none is set or the locale is C/POSIX.
    static std::string language();
    // The operating system's name and release, e.g. "Linux 6.1.0", "Windows 10", "Mac OS 14.2".
    static std::string os();
    // The runtime version text, "<platform word> 11,0,0,0": LNX, WIN, MAC, AND or IOS.
    static std::string version();

    static void setLanguage(const std::string& code);
    static void setOs(const std::string& text);
    static void setVersion(const std::string& text);
    // Drops every override.
    static void reset();

    // A locale name ("sv_SE.UTF-8", "zh_TW", "pt_BR@euro") as a language code.
    static std::string languageFromLocale(const std::string& locale);
};

}  // namespace rt
