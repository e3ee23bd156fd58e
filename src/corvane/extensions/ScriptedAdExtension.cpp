/*
 * Writes each call made on it to a text log, with the arguments where there are some, and keeps
 * the few values that its getters give back. Nothing is sent in answer to a call: events leave
 * only through fire, so a test picks their moment.
 */
#include "corvane/extensions/ScriptedAdExtension.h"

#include "corvane/extensions/AdEvent.h"
#include "runtime/utils/Numbers.h"

namespace corvane {

void ScriptedAdExtension::init(rt::Stage*, const std::string& appId) {
    calls_.push_back("init " + appId);
}

void ScriptedAdExtension::setupBanner(const std::string& unitId) {
    hasBanner_ = true;
    calls_.push_back("setupBanner " + unitId);
}

void ScriptedAdExtension::loadBanner() {
    calls_.push_back("loadBanner");
}

void ScriptedAdExtension::setBannerVisible(bool visible) {
    bannerVisible_ = visible;
    calls_.push_back(visible ? "showBanner" : "hideBanner");
}

void ScriptedAdExtension::setBannerPosition(double x, double y) {
    bannerX_ = x;
    bannerY_ = y;
    calls_.push_back("bannerPosition " + rt::numberToString(x) + "," + rt::numberToString(y));
}

void ScriptedAdExtension::setupInterstitial(const std::string& unitId) {
    calls_.push_back("setupInterstitial " + unitId);
}

void ScriptedAdExtension::loadInterstitial() {
    calls_.push_back("loadInterstitial");
}

// Uses up the loaded state, and logs the call even when nothing was loaded; a test sets
// setInterstitialLoaded(true) again before the next one.
void ScriptedAdExtension::showInterstitial() {
    calls_.push_back("showInterstitial");
    interstitialLoaded_ = false;
}

void ScriptedAdExtension::fire(const std::string& type, bool isBanner, const std::string& message) {
    dispatchEvent(std::make_shared<AdEvent>(type, isBanner, message));
}

}  // namespace corvane
