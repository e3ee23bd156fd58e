#pragma once
#include <string>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Stage;
}

namespace corvane {

// Banners and interstitials as the host's ad manager drives them. Outcomes arrive as AdEvent
// (loaded, opened, closed, failed, left application) on the extension.
class AdExtension : public rt::EventDispatcher {
public:
    virtual void init(rt::Stage* stage, const std::string& appId) = 0;

    // A banner of the standard size for `unitId`; the other banner calls do nothing before it.
    virtual void setupBanner(const std::string& unitId) = 0;
    virtual bool hasBanner() const = 0;
    virtual void loadBanner() = 0;  // with a new ad request
    virtual bool bannerVisible() const = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void setBannerPosition(double x, double y) = 0;
    virtual double bannerWidth() const = 0;
    virtual double bannerHeight() const = 0;

    virtual void setupInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;  // with a new ad request
    virtual bool interstitialLoaded() const = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace corvane
