/*
 * Loads, shows and paces the ads through two extensions that report back by events. make() builds
 * the manager, reads the configuration and then starts it, and from there the events drive it: a
 * load resets the retry delay, a failure schedules another try, and the end of a full-screen ad
 * brings back the banner and resumes the game. A request for a full-screen ad passes from the
 * pacing check in showInterstitial() to the choice of ad in onShowInterstitial(), and updateTime()
 * stores the moment the next check counts from.
 */
#include "corvane/AdMgr.h"

#include <algorithm>
#include <cmath>

#include "corvane/CorvaneSetting.h"
#include "corvane/GameEvent.h"
#include "corvane/extensions/AdEvent.h"
#include "corvane/extensions/AdExtension.h"
#include "corvane/extensions/HouseAdExtension.h"
#include "corvane/extensions/HouseVideoAds.h"
#include "corvane/extensions/VideoAdExtension.h"
#include "corvane/os.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Stage.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/utils/Json.h"
#include "runtime/utils/Timeout.h"

namespace corvane {

namespace {

constexpr const char* kTimeShow = "timeShow";

AdMgr::ExtensionFactory& factory() {
    static constinit rt::ServiceSlot<AdMgr::ExtensionFactory> slot;
    return slot.get();
}

AdMgr::Extensions houseExtensions(rt::Stage& stage) {
    // The video ads are one shared instance, which gets its stage before it is handed out.
    HouseVideoAds::setStage(&stage);
    return {std::make_shared<HouseAdExtension>(), HouseVideoAds::instance()};
}

double nowMs() {
    return rt::MainLoop::instance().clock().wallMs();
}

}  // namespace

void AdMgr::setExtensions(ExtensionFactory f) {
    factory() = std::move(f);
}

std::shared_ptr<AdMgr> AdMgr::make(rt::Stage& stage, const nlohmann::json* document) {
    auto manager = std::make_shared<AdMgr>(Key{}, stage,
                                           factory() ? factory()(stage) : houseExtensions(stage));
    // Must come before start(), which passes the ids read here to the extensions.
    manager->configure(document);
    manager->start();
    return manager;
}

AdMgr::AdMgr(Key, rt::Stage& stage, Extensions extensions)
    : appID_(CorvaneSetting::current().appID), stage_(&stage), ext_(std::move(extensions)) {
    // These ids stay in force when the document has no "ads" object. isShow_ is then still false,
    // so no banner is loaded and no full-screen ad is shown.
    const CorvaneSetting& setting = CorvaneSetting::current();
    unityAdsID_ = setting.unityAdsID;
    bannerID_ = setting.bannerID;
    interID_ = setting.interID;
}

AdMgr::~AdMgr() {
    destroy();
}

void AdMgr::configure(const nlohmann::json* document) {
    const nlohmann::json* ads = document ? rt::Json::member(*document, "ads") : nullptr;
    if (!ads) return;
    unityAdsID_ = rt::Json::text(*ads, "unityAdsID");
    appID_ = rt::Json::text(*ads, "appID");
    // In test mode the document's own banner and interstitial ids are ignored; its other values
    // still apply.
    if (rt::Json::flag(*ads, "isTest")) {
        bannerID_ = CorvaneSetting::testBannerID(os::isAndroid());
        interID_ = CorvaneSetting::testInterID(os::isAndroid());
    } else {
        bannerID_ = rt::Json::text(*ads, "bannerID");
        interID_ = rt::Json::text(*ads, "interID");
    }
    timeWait_ = rt::Json::integer(*ads, "timeWait");
    isShow_ = rt::Json::flag(*ads, "isShow");
}

void AdMgr::start() {
    // Taken before the early return, so the pacing has its save object even without an ad
    // extension or a stage.
    save_ = rt::SharedObject::getLocal("gameProject");
    rt::Stage* stage = stage_.get();
    if (!ext_.ads || !stage) return;
    ext_.ads->init(stage, appID_);
    // Listening starts before the first load is asked for, so an early answer isn't missed.
    listen(true);
    ext_.ads->setupBanner(bannerID_);
    ext_.ads->setupInterstitial(interID_);
    // Without video support or a game id the video extension is left alone. videoListened_ records
    // the outcome: onShowInterstitial() offers a video only when it is set, and destroy() removes
    // the video listeners only then.
    if (ext_.video && ext_.video->isSupported() && !unityAdsID_.empty()) {
        ext_.video->setGameId(unityAdsID_);
        ext_.video->addEventListener(VideoAdExtension::VIDEO_STARTED, this, &AdMgr::onVideoStarted);
        ext_.video->addEventListener(VideoAdExtension::VIDEO_COMPLETED, this,
                                     &AdMgr::onVideoCompleted);
        videoListened_ = true;
    }
    loadBanner();
    loadInterstitial();
}

void AdMgr::listen(bool on) {
    using Handler = void (AdMgr::*)(rt::Event&);
    // One table serves both adding and removing, so the two can't drift apart when an event is
    // added.
    const std::pair<const char*, Handler> table[] = {
        {AdEvent::LOADED, &AdMgr::onLoaded},
        {AdEvent::OPENED, &AdMgr::onOpened},
        {AdEvent::CLOSED, &AdMgr::onClosed},
        {AdEvent::FAILED, &AdMgr::onFailed},
        {AdEvent::LEFT_APPLICATION, &AdMgr::onLeftApplication}};
    for (const auto& [type, handler] : table) {
        if (on) {
            ext_.ads->addEventListener(type, this, handler);
        } else {
            ext_.ads->removeEventListener(type, this, handler);
        }
    }
}

void AdMgr::destroy() {
    // A retry firing later would load ads again after the listeners are gone. The destructor runs
    // this method too, so it has to bear a second call.
    rt::clearTimeout(bannerRetry_.timer);
    rt::clearTimeout(interRetry_.timer);
    bannerRetry_.timer = interRetry_.timer = 0;
    if (ext_.ads) listen(false);
    if (ext_.video && videoListened_) {
        ext_.video->removeEventListener(VideoAdExtension::VIDEO_STARTED, this,
                                        &AdMgr::onVideoStarted);
        ext_.video->removeEventListener(VideoAdExtension::VIDEO_COMPLETED, this,
                                        &AdMgr::onVideoCompleted);
        videoListened_ = false;
    }
}

// --- loading

void AdMgr::loadBanner() {
    // The banner needs isShow_, while loadInterstitial() doesn't look at it; for interstitials the
    // flag is checked when one is to be shown.
    if (isShow_ && !bannerID_.empty() && ext_.ads && ext_.ads->hasBanner()) ext_.ads->loadBanner();
}

void AdMgr::loadInterstitial() {
    if (!interID_.empty() && ext_.ads) ext_.ads->loadInterstitial();
}

void AdMgr::schedule(Retry& retry, void (AdMgr::*load)()) {
    if (retry.timer) return;  // one retry in wait is enough
    // The delay is read before it is doubled, so the waits are 5, 10, 20, 40, 80 and 160 seconds,
    // then 300, since 320 is cut to the maximum.
    const double delay = retry.delayMs;
    retry.delayMs = std::min(retry.delayMs * 2, MAX_RETRY_MS);
    Retry* slot = &retry;
    std::weak_ptr<void> alive = aliveToken();
    retry.timer = rt::setTimeout(delay, [this, alive, slot, load] {
        // Both `this` and `slot` point into the manager, so the token must be checked before
        // either is used.
        if (alive.expired()) return;
        // Cleared before loading, because schedule() ignores a failure while a timer is set;
        // otherwise the next failure would end the retries.
        slot->timer = 0;
        (this->*load)();
    });
}

// --- the banner

void AdMgr::setBannerVisible(bool visible) {
    if (ext_.ads && ext_.ads->hasBanner()) ext_.ads->setBannerVisible(visible);
}

void AdMgr::hideBanner() {
    setBannerVisible(false);
    // isShowBanner_ keeps what the game wants. Full-screen ads hide the banner through
    // setBannerVisible() alone, so the wish survives and can be restored afterwards.
    isShowBanner_ = false;
}

void AdMgr::showBanner() {
    setBannerVisible(true);
    isShowBanner_ = true;
}

void AdMgr::setBannerPosition() {
    rt::Stage* stage = stage_.get();
    if (!stage || !ext_.ads || !ext_.ads->hasBanner()) return;
    // The ad layer draws in stage units, so the stage's width is the screen's width here.
    const double width = stage->stageWidth();
    const double y = isShowBannerOnTop_ ? 0 : stage->stageHeight() - ext_.ads->bannerHeight();
    // Centred across the stage: a banner 305 wide on a stage of 905 starts at x = 300.
    ext_.ads->setBannerPosition((width - ext_.ads->bannerWidth()) / 2, y);
}

// --- pacing

void AdMgr::showInterstitial() {
    // The first request on this device shows at once.
    if (!save_ || !save_->data().contains(kTimeShow)) {
        onShowInterstitial();
        // Stored whatever onShowInterstitial() did, so that later requests have a time to count
        // from.
        updateTime();
        return;
    }
    const auto last = rt::SharedObject::dateOf(save_->data()[kTimeShow]);
    if (!last) {
        quillet::Trace("toviTag", "stored ad time is not a date; counting from now");
        updateTime();
        return;
    }
    // Whole seconds, compared strictly: with a wait of 60, an elapsed 60.9 s becomes 60 and shows
    // nothing, while 61 s lets the ad through.
    const double elapsed = std::trunc((nowMs() - *last) / 1000);
    if (elapsed > timeWait_) onShowInterstitial();
}

void AdMgr::onShowInterstitial() {
    if (!isShow_ || !ext_.ads) return;
    if (ext_.video && videoListened_ && ext_.video->isReady()) {
        if (os::isIos()) toStage(GameEvent::STOP_GAME);
        setBannerVisible(false);
        ext_.video->show();
        updateTime();
    } else if (ext_.ads->interstitialLoaded()) {
        setBannerVisible(false);
        if (os::isIos()) toStage(GameEvent::STOP_GAME);
        ext_.ads->showInterstitial();
        updateTime();
    } else {
        // Nothing was ready, so one is asked for and the stored time stays as it is; this request
        // doesn't use up the wait.
        loadInterstitial();
    }
}

void AdMgr::updateTime() {
    if (!save_) return;
    save_->data()[kTimeShow] = rt::SharedObject::makeDate(nowMs());
    // A failed write is only logged: the new time is still in the save object's data and paces the
    // rest of this run.
    try {
        save_->flush();
    } catch (const std::exception& e) {
        quillet::Trace("toviTag", std::string("ad time not stored: ") + e.what());
    }
}

void AdMgr::toStage(const char* type) {
    if (rt::Stage* stage = stage_.get()) stage->dispatchEvent(type);
}

// --- the extensions' events

void AdMgr::onLoaded(rt::Event& e) {
    const auto& ad = dynamic_cast<AdEvent&>(e);
    if (ad.isBanner()) {
        // A success ends the growth of the delay, so the next failure waits 5 seconds again.
        bannerRetry_.delayMs = FIRST_RETRY_MS;
        setBannerPosition();
    } else {
        interRetry_.delayMs = FIRST_RETRY_MS;
    }
}

void AdMgr::onOpened(rt::Event& e) {
    if (!dynamic_cast<AdEvent&>(e).isBanner()) setBannerVisible(false);
}

void AdMgr::onClosed(rt::Event& e) {
    if (dynamic_cast<AdEvent&>(e).isBanner()) return;
    // Restores the game's last choice rather than simply showing the banner: one hidden with
    // hideBanner() stays hidden.
    setBannerVisible(isShowBanner_);
    toStage(GameEvent::RESUME_GAME);
    loadInterstitial();
}

void AdMgr::onFailed(rt::Event& e) {
    const auto& ad = dynamic_cast<AdEvent&>(e);
    quillet::Trace("toviTag", std::string(ad.isBanner() ? "banner" : "interstitial") +
                                  " failed to load: " + ad.message());
    // Banner and interstitial each have their own delay and timer, so failures of one don't slow
    // the other.
    if (ad.isBanner()) {
        schedule(bannerRetry_, &AdMgr::loadBanner);
    } else {
        schedule(interRetry_, &AdMgr::loadInterstitial);
    }
}

void AdMgr::onLeftApplication(rt::Event&) {
    quillet::Trace("toviTag", "the ad left the application");
}

void AdMgr::onVideoStarted(rt::Event&) {
    setBannerVisible(false);
}

void AdMgr::onVideoCompleted(rt::Event&) {
    setBannerVisible(isShowBanner_);
    toStage(GameEvent::RESUME_GAME);
}

}  // namespace corvane
