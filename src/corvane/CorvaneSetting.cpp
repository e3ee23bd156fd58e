/*
 * Builds the host's settings from compiled-in defaults overlaid with CORVANE_* environment
 * variables and keeps one shared copy. current() hands out a mutable reference to that copy, so a
 * change made through it is seen by later readers until reset() assigns freshly built values. The
 * remaining functions are small checks on ad units, addresses and platform words.
 */
#include "corvane/CorvaneSetting.h"

#include <cstdlib>

#include "runtime/net/WebUrl.h"
#include "runtime/system/ServiceSlot.h"

namespace corvane {

namespace {

// The build's ad ids: our house ad layer's publisher, in the services' id shapes.
constexpr const char* kUnityAdsId = "4183729";
constexpr const char* kAppId = "house-pub-6081532947716203~4829163057";
constexpr const char* kBannerId = "house-pub-6081532947716203/7391820465";
constexpr const char* kInterId = "house-pub-6081532947716203/2057394816";
constexpr const char* kTestPublisher = "house-pub-0000000000000000/";

// An unset variable and one set to the empty string both give the fallback, so a default cannot be
// blanked from the environment.
std::string env(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

CorvaneSetting fromBuild() {
    CorvaneSetting s;
    s.androidConfigUrl = env("CORVANE_ANDROID_CONFIG_URL", "");
    s.iosConfigUrl = env("CORVANE_IOS_CONFIG_URL", "");
    s.unityAdsID = env("CORVANE_UNITY_ADS_ID", kUnityAdsId);
    s.appID = env("CORVANE_APP_ID", kAppId);
    s.bannerID = env("CORVANE_BANNER_ID", kBannerId);
    s.interID = env("CORVANE_INTER_ID", kInterId);
    // The result can be ignored: for an unset or unknown word parsePlatform() leaves s.platform at
    // Platform::Runtime.
    CorvaneSetting::parsePlatform(env("CORVANE_PLATFORM", ""), s.platform);
    return s;
}

struct Holder {
    CorvaneSetting setting = fromBuild();
};

}  // namespace

CorvaneSetting& CorvaneSetting::current() {
    static constinit rt::ServiceSlot<Holder> slot;
    return slot.get().setting;
}

void CorvaneSetting::reset() {
    // Assigns into the existing object, so references taken earlier from current() stay valid and
    // show the rebuilt values.
    current() = fromBuild();
}

std::string CorvaneSetting::testBannerID(bool android) {
    return std::string(kTestPublisher) + (android ? "1000000001" : "2000000001");
}

std::string CorvaneSetting::testInterID(bool android) {
    return std::string(kTestPublisher) + (android ? "1000000002" : "2000000002");
}

bool CorvaneSetting::isTestUnit(const std::string& unitId) {
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    return unitId.rfind(kTestPublisher, 0) == 0;
}

bool CorvaneSetting::mayFetch(const std::string& url) const {
    if (!rt::WebUrl::isHttp(url)) return false;
    return url.rfind("https://", 0) == 0 || allowPlainHttp;
}

bool CorvaneSetting::parsePlatform(const std::string& word, Platform& out) {
    if (word == "android") {
        out = Platform::Android;
        return true;
    }
    if (word == "ios") {
        out = Platform::Ios;
        return true;
    }
    return false;
}

}  // namespace corvane
