#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/system/MainLoop.h"
#include "runtime/system/Object.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class Event;
class SharedObject;
class Stage;
}  // namespace rt

namespace corvane {

class AdExtension;
class VideoAdExtension;

// The ads of the mobile host: a banner at the top and, when the game asks, a paced full-screen
// ad (a ready video before an interstitial), at most one per `timeWait` seconds, counted from
// the time stored in the save object "gameProject" under "timeShow". On iOS the host is stopped
// ("Stop_Game") just before a full-screen ad; "Resume_Game" follows its end on every platform.
//
// A failed load is asked for again after a delay that grows from FIRST_RETRY_MS to
// MAX_RETRY_MS, never from inside the failure's own handler.
class AdMgr : public rt::Object {
    struct Key {};

public:
    static constexpr double FIRST_RETRY_MS = 5000;
    static constexpr double MAX_RETRY_MS = 300000;

    // The two extensions the manager drives.
    struct Extensions {
        std::shared_ptr<AdExtension> ads;
        std::shared_ptr<VideoAdExtension> video;
    };
    using ExtensionFactory = std::function<Extensions(rt::Stage&)>;
    // Replaces where the extensions come from (tests install scripted ones); empty: the house
    // ad layer.
    static void setExtensions(ExtensionFactory factory);

    // A manager for `stage` configured from the `ads` object of `document`, or with its
    // built-in values (ads off) when there is none.
    static std::shared_ptr<AdMgr> make(rt::Stage& stage, const nlohmann::json* document);
    AdMgr(Key, rt::Stage& stage, Extensions extensions);
    ~AdMgr() override;
    AdMgr(const AdMgr&) = delete;
    AdMgr& operator=(const AdMgr&) = delete;

    void showInterstitial();
    void hideBanner();
    void showBanner();
    void loadBanner();
    void loadInterstitial();
    void setBannerPosition();
    void updateTime();

    const std::string& unityAdsID() const { return unityAdsID_; }
    const std::string& appID() const { return appID_; }
    const std::string& bannerID() const { return bannerID_; }
    const std::string& interID() const { return interID_; }
    int timeWait() const { return timeWait_; }
    bool isShow() const { return isShow_; }
    bool isShowBanner() const { return isShowBanner_; }
    const Extensions& extensions() const { return ext_; }

    // Stops listening and drops the pending retries.
    void destroy();

private:
    struct Retry {
        double delayMs = FIRST_RETRY_MS;
        rt::MainLoop::TimerId timer = 0;
    };

    void configure(const nlohmann::json* document);
    void start();
    void onShowInterstitial();
    void setBannerVisible(bool visible);
    void toStage(const char* type);
    void listen(bool on);
    void schedule(Retry& retry, void (AdMgr::*load)());

    void onLoaded(rt::Event& e);
    void onOpened(rt::Event& e);
    void onClosed(rt::Event& e);
    void onFailed(rt::Event& e);
    void onLeftApplication(rt::Event& e);
    void onVideoStarted(rt::Event& e);
    void onVideoCompleted(rt::Event& e);

    std::string unityAdsID_, appID_, bannerID_, interID_;
    int timeWait_ = 0;
    bool isShow_ = false;
    bool isShowBanner_ = true;
    bool isShowBannerOnTop_ = true;
    rt::WeakRef<rt::Stage> stage_;
    std::shared_ptr<rt::SharedObject> save_;
    Extensions ext_;
    bool videoListened_ = false;
    Retry bannerRetry_, interRetry_;
};

}  // namespace corvane
