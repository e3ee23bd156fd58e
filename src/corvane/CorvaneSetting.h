#pragma once
#include <string>

namespace corvane {

// The host's deployment settings. Each has the build's value and can be replaced from the
// environment (CORVANE_*) or by the program's options before the host starts. The ad ids are
// handed to the ad layer only and are never written to the log.
class CorvaneSetting {
public:
    enum class Platform { Runtime, Android, Ios };

    // Where the remote configuration comes from on Android and on the other platforms; empty:
    // no request is made and the start counts it as a failed one.
    std::string androidConfigUrl;
    std::string iosConfigUrl;
    // Plain http:// for the configuration and the icons (a local test server); off, only
    // https:// addresses are fetched.
    bool allowPlainHttp = false;
    // Runtime: the platform the runtime reports; Android or Ios make the host behave as one.
    Platform platform = Platform::Runtime;

    // The ad ids the ad manager starts with.
    std::string unityAdsID;
    std::string appID;
    std::string bannerID;
    std::string interID;

    // The settings in use: the build's values with the environment's replacements.
    static CorvaneSetting& current();
    // Back to the build's values and the environment (tests start from them).
    static void reset();

    // The ad units that stand for test ads, one pair for Android and one for the rest.
    static std::string testBannerID(bool android);
    static std::string testInterID(bool android);
    static bool isTestUnit(const std::string& unitId);

    // True when `url` is a well-formed web address these settings let the host fetch.
    bool mayFetch(const std::string& url) const;

    // "android" / "ios" as a platform; false for another word.
    static bool parsePlatform(const std::string& word, Platform& out);
};

}  // namespace corvane
