/*
 * Plays the part of an ad service with clips from the program's library. Load calls only schedule
 * a zero-delay timeout, and its handler reports LOADED or FAILED through fire(). An interstitial
 * moves from loading to loaded to shown to closed, tracked by interLoading_, interstitialLoaded_
 * and shown_, and each showing uses up one load. init() has to supply the stage before a banner
 * can load or an interstitial can be shown.
 */
#include "corvane/extensions/HouseAdExtension.h"

#include "corvane/CorvaneSetting.h"
#include "corvane/extensions/AdEvent.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/utils/Timeout.h"
#include "tonvex/ui/mySimpleButton.h"

namespace corvane {

namespace {

// A house ad from the library, tagged when it stands for a test unit.
std::shared_ptr<rt::MovieClip> makeAd(const std::string& symbol, const std::string& unitId) {
    auto clip = rt::Library::createAs<rt::MovieClip>(symbol);
    // The cast gives null when the clip has no "adTag" child or it is not a text field; the ad is
    // then used without a tag.
    if (auto tag = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName("adTag"));
        tag && CorvaneSetting::isTestUnit(unitId)) {
        tag->setText("Test ad");
    }
    return clip;
}

}  // namespace

// Takes the ads off their parents directly instead of through closeInterstitial(), so no CLOSED
// event is sent during destruction.
HouseAdExtension::~HouseAdExtension() {
    if (banner_ && banner_->parent()) banner_->parent()->removeChild(banner_.get());
    if (shown_ && shown_->parent()) shown_->parent()->removeChild(shown_.get());
    if (closeButton_) closeButton_->destroy();
}

void HouseAdExtension::init(rt::Stage* stage, const std::string&) {
    stage_ = stage;
}

void HouseAdExtension::fire(const char* type, bool isBanner, const std::string& message) {
    dispatchEvent(std::make_shared<AdEvent>(type, isBanner, message));
}

// --- banner

void HouseAdExtension::setupBanner(const std::string& unitId) {
    bannerUnit_ = unitId;
    banner_ = makeAd("HouseBanner", unitId);
}

void HouseAdExtension::loadBanner() {
    if (!banner_) return;
    // Deferred so that the outcome arrives after this call has returned, as it would from a
    // service that answers later.
    rt::setTimeout(0, rt::Delegate<>(this, &HouseAdExtension::bannerLoaded));
}

void HouseAdExtension::bannerLoaded() {
    rt::Stage* stage = stage_.get();
    // Checked here and not in loadBanner(), so a missing unit or stage reaches listeners as a
    // FAILED event.
    if (bannerUnit_.empty() || !stage) {
        fire(AdEvent::FAILED, true, "no banner ad unit");
        return;
    }
    // On top of the host and the game, but under a full-screen ad.
    if (!bannerOnStage_) {
        stage->addChild(banner_);
        // Adding a child again moves it to the top, which puts an open interstitial back above the
        // new banner.
        if (shown_ && shown_->parent() == stage) stage->addChild(shown_);
        bannerOnStage_ = true;
    }
    fire(AdEvent::LOADED, true);
}

bool HouseAdExtension::bannerVisible() const {
    // Reads the clip's own flag, which can be true before the banner has been put on the stage.
    return banner_ && banner_->visible();
}

void HouseAdExtension::setBannerVisible(bool visible) {
    if (banner_) banner_->setVisible(visible);
}

void HouseAdExtension::setBannerPosition(double x, double y) {
    if (!banner_) return;
    banner_->setX(x);
    banner_->setY(y);
}

double HouseAdExtension::bannerWidth() const {
    return banner_ ? banner_->width() : 0;
}

double HouseAdExtension::bannerHeight() const {
    return banner_ ? banner_->height() : 0;
}

// --- interstitial

void HouseAdExtension::setupInterstitial(const std::string& unitId) {
    interUnit_ = unitId;
}

void HouseAdExtension::loadInterstitial() {
    // Two calls in a row start one timeout and give one LOADED event; a loaded ad has to be shown
    // before another load starts.
    if (interstitialLoaded_ || interLoading_) return;
    interLoading_ = true;
    rt::setTimeout(0, rt::Delegate<>(this, &HouseAdExtension::interstitialArrived));
}

void HouseAdExtension::interstitialArrived() {
    interLoading_ = false;
    if (interUnit_.empty()) {
        fire(AdEvent::FAILED, false, "no interstitial ad unit");
        return;
    }
    interstitialLoaded_ = true;
    fire(AdEvent::LOADED, false);
}

void HouseAdExtension::showInterstitial() {
    rt::Stage* stage = stage_.get();
    // Returns without an event when nothing is loaded, an ad is still open or the stage has gone.
    if (!interstitialLoaded_ || shown_ || !stage) return;
    // Cleared before OPENED is sent, so a listener can already request the next ad while this one
    // is open.
    interstitialLoaded_ = false;
    shown_ = makeAd("HouseInterstitial", interUnit_);
    if (auto close =
            std::dynamic_pointer_cast<rt::MovieClip>(shown_->getChildByName("closeButton"))) {
        closeButton_ = tonvex::mySimpleButton::make(close);
        close->addEventListener(rt::MouseEvent::CLICK, this, &HouseAdExtension::onClose);
    }
    stage->addChild(shown_);
    fire(AdEvent::OPENED, false);
}

void HouseAdExtension::onClose(rt::Event&) {
    closeInterstitial();
}

void HouseAdExtension::closeInterstitial() {
    // Makes a repeated close harmless, with one CLOSED event for each ad shown.
    if (!shown_) return;
    if (shown_->parent()) shown_->parent()->removeChild(shown_.get());
    if (closeButton_) closeButton_->destroy();
    closeButton_.reset();
    shown_.reset();
    // Sent last, when shown_ is already empty, so a listener may show the next loaded ad straight
    // away.
    fire(AdEvent::CLOSED, false);
}

}  // namespace corvane
