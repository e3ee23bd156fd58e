/*
 * Answers each question from an override first and only then from the environment, uname or the
 * build target. Nothing is cached here, so a changed variable or override shows in the next call.
 * Locale names are reduced to codes by languageFromLocale, which falls back to "en" for names it
 * cannot use.
 */
#include "runtime/system/Capabilities.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <optional>

#include "runtime/system/ServiceSlot.h"
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace rt {

namespace {
struct Overrides {
    // The optionals tell "no override" from an override with an empty text, which is returned as
    // it is.
    std::optional<std::string> language, os, version;
};
Overrides& overrides() {
    static constinit ServiceSlot<Overrides> slot;
    return slot.get();
}

const char* platformWord() {
#if defined(__ANDROID__)
    return "AND";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return "IOS";
#else
    return "MAC";
#endif
#elif defined(_WIN32)
    return "WIN";
#else
    return "LNX";
#endif
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::string Capabilities::languageFromLocale(const std::string& locale) {
    // "pt_BR@euro" loses "@euro" here and "_BR" below, which leaves "pt".
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return "en";
    std::string lang = lower(base.substr(0, base.find_first_of("_-")));
    for (char c : lang)
        if (!std::isalpha(static_cast<unsigned char>(c))) return "en";
    // An empty language part, as in "_SE", passes the letter loop and is caught here.
    if (lang.size() < 2 || lang.size() > 3) return "en";
    // Chinese keeps its region, which tells simplified from traditional script.
    if (lang == "zh") {
        std::size_t sep = base.find_first_of("_-");
        std::string region = sep == std::string::npos ? "" : base.substr(sep + 1);
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // No region, or one outside these three, gives simplified: "zh" and "zh_SG" both become
        // "zh-CN".
        return (region == "TW" || region == "HK" || region == "MO") ? "zh-TW" : "zh-CN";
    }
    return lang;
}

std::string Capabilities::language() {
    if (overrides().language) return *overrides().language;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        // An empty variable counts as unset, but LC_ALL=C ends the search with "en" even if LANG
        // names another language.
        if (value && *value) return languageFromLocale(value);
    }
    return "en";
}

std::string Capabilities::os() {
    if (overrides().os) return *overrides().os;
    struct utsname u {};
    if (::uname(&u) != 0) return "Linux";
    std::string release = u.release;
    // Cuts at the first character that is neither a digit nor a dot: "6.1.0-18-amd64" becomes
    // "6.1.0".
    release = release.substr(0, release.find_first_not_of("0123456789."));
    return std::string(u.sysname) + (release.empty() ? "" : " " + release);
}

std::string Capabilities::version() {
    if (overrides().version) return *overrides().version;
    return std::string(platformWord()) + " 11,0,0,0";
}

void Capabilities::setLanguage(const std::string& code) {
    overrides().language = code;
}
void Capabilities::setOs(const std::string& text) {
    overrides().os = text;
}
void Capabilities::setVersion(const std::string& text) {
    overrides().version = text;
}
void Capabilities::reset() {
    overrides() = {};
}

}  // namespace rt
