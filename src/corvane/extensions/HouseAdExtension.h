#pragma once
#include <memory>
#include <string>

#include "corvane/extensions/AdExtension.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace tonvex {
class mySimpleButton;
}

namespace corvane {

// Our own banners and interstitials: the house ads "HouseBanner" and "HouseInterstitial", drawn
// in the game's style and shown on the stage above everything. Loads end on a later turn of the
// main loop, with LOADED, or FAILED when the ad unit is empty; an interstitial shows until its
// close button is pressed (OPENED, then CLOSED). Test ad units carry a "Test ad" tag.
class HouseAdExtension : public AdExtension {
public:
    HouseAdExtension() = default;
    ~HouseAdExtension() override;
    HouseAdExtension(const HouseAdExtension&) = delete;
    HouseAdExtension& operator=(const HouseAdExtension&) = delete;

    void init(rt::Stage* stage, const std::string& appId) override;
    void setupBanner(const std::string& unitId) override;
    bool hasBanner() const override { return banner_ != nullptr; }
    void loadBanner() override;
    bool bannerVisible() const override;
    void setBannerVisible(bool visible) override;
    void setBannerPosition(double x, double y) override;
    double bannerWidth() const override;
    double bannerHeight() const override;

    void setupInterstitial(const std::string& unitId) override;
    void loadInterstitial() override;
    bool interstitialLoaded() const override { return interstitialLoaded_; }
    void showInterstitial() override;

    // The interstitial on show, or null.
    const std::shared_ptr<rt::MovieClip>& interstitial() const { return shown_; }
    const std::shared_ptr<rt::MovieClip>& banner() const { return banner_; }
    // Closes the interstitial on show, as its close button does.
    void closeInterstitial();

private:
    void bannerLoaded();
    void interstitialArrived();
    void onClose(rt::Event&);
    void fire(const char* type, bool isBanner, const std::string& message = "");

    rt::WeakRef<rt::Stage> stage_;
    std::string bannerUnit_, interUnit_;
    std::shared_ptr<rt::MovieClip> banner_;
    bool bannerOnStage_ = false;
    bool interstitialLoaded_ = false;
    bool interLoading_ = false;
    std::shared_ptr<rt::MovieClip> shown_;
    std::shared_ptr<tonvex::mySimpleButton> closeButton_;
};

}  // namespace corvane
