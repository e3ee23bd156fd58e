#pragma once
#include <string>
#include <vector>

#include "corvane/extensions/AdExtension.h"

namespace corvane {

// An ad extension for tests: it records every call and shows nothing; tests decide what
// loads (setInterstitialLoaded) and send the extension's events (fire).
class ScriptedAdExtension : public AdExtension {
public:
    void init(rt::Stage*, const std::string& appId) override;
    void setupBanner(const std::string& unitId) override;
    bool hasBanner() const override { return hasBanner_; }
    void loadBanner() override;
    bool bannerVisible() const override { return bannerVisible_; }
    void setBannerVisible(bool visible) override;
    void setBannerPosition(double x, double y) override;
    double bannerWidth() const override { return 320; }
    double bannerHeight() const override { return 50; }
    void setupInterstitial(const std::string& unitId) override;
    void loadInterstitial() override;
    bool interstitialLoaded() const override { return interstitialLoaded_; }
    void showInterstitial() override;

    void setInterstitialLoaded(bool loaded) { interstitialLoaded_ = loaded; }
    // Dispatches an AdEvent of `type` on the extension.
    void fire(const std::string& type, bool isBanner, const std::string& message = "");

    // Every call in order, e.g. "init appId", "loadBanner", "bannerPosition 190,0".
    const std::vector<std::string>& calls() const { return calls_; }
    double bannerX() const { return bannerX_; }
    double bannerY() const { return bannerY_; }

private:
    std::vector<std::string> calls_;
    bool hasBanner_ = false;
    bool bannerVisible_ = true;
    bool interstitialLoaded_ = false;
    double bannerX_ = 0, bannerY_ = 0;
};

}  // namespace corvane
