/*
 * Runs the mobile host as two chains that go on side by side. The frame scripts load the game and,
 * once it is there, move the root to frame 2 to stretch it, while frame 4 ties the touch buttons
 * to keys. Meanwhile init(), run once the root has a stage, sets up the host's events and asks for
 * the remote configuration. Success, failure and a refused address all end in configEnded(), the
 * one place where the more-games panel and the ad manager are made.
 */
#include "corvane/CorvaneMain.h"

#include "art/host/HostArt.h"
#include "corvane/AdMgr.h"
#include "corvane/CorvaneSetting.h"
#include "corvane/EventButton.h"
#include "corvane/GameEvent.h"
#include "corvane/MoreGame.h"
#include "corvane/extensions/RecordingMobileAnalytics.h"
#include "corvane/os.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Loader.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/net/SharedObject.h"
#include "runtime/net/URLLoader.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/utils/Json.h"
#include "runtime/utils/Timeout.h"

namespace corvane {

std::shared_ptr<AdMgr> CorvaneMain::adMgr;

namespace {
std::shared_ptr<MobileAnalyticsExtension>& analyticsSlot() {
    static constinit rt::ServiceSlot<std::shared_ptr<MobileAnalyticsExtension>> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<MobileAnalyticsExtension> CorvaneMain::mobileAnalytics() {
    // The default is made on first use. Setting a null extension therefore brings back a new
    // default on the next call.
    if (!analyticsSlot()) analyticsSlot() = std::make_shared<RecordingMobileAnalytics>();
    return analyticsSlot();
}

void CorvaneMain::setMobileAnalytics(std::shared_ptr<MobileAnalyticsExtension> analytics) {
    analyticsSlot() = std::move(analytics);
}

const std::vector<CorvaneMain::TouchKey>& CorvaneMain::touchKeys() {
    // The character codes are not those of the keys; the game reads the key codes.
    static const std::vector<TouchKey> keys = {{"upButton", 40, 38},
                                               {"downButton", 39, 40},
                                               {"leftButton", 37, 37},
                                               {"rightButton", 38, 39},
                                               {"bombButton", 32, 32}};
    return keys;
}

std::shared_ptr<CorvaneMain> CorvaneMain::make() {
    auto root = std::make_shared<CorvaneMain>(Key{});
    root->construct();
    return root;
}

void CorvaneMain::registerClass() {
    rt::ClassRegistry::registerClass<>(CLASS_NAME,
                                       [] { return std::static_pointer_cast<rt::Object>(make()); });
}

CorvaneMain::CorvaneMain(Key) : rt::MovieClip(art::HostArt::rootTimeline()) {}

CorvaneMain::~CorvaneMain() = default;

void CorvaneMain::construct() {
    addFrameScript(1, this, &CorvaneMain::frame1);
    addFrameScript(2, this, &CorvaneMain::frame2);
    addFrameScript(4, this, &CorvaneMain::frame4);
    soundMgr_ = rt::SharedObject::getLocal("soundMgr");
    // init() needs the stage, so a root that isn't on one yet waits for ADDED_TO_STAGE.
    if (stage()) {
        init();
    } else {
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &CorvaneMain::onAddedToStage);
    }
}

void CorvaneMain::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &CorvaneMain::onAddedToStage);
    init();
}

void CorvaneMain::init() {
    rt::Stage* s = stage();
    // inited_ keeps the listeners and the configuration request from being set up twice.
    if (inited_ || !s) return;
    inited_ = true;
    // A finger also drives the pointer, so the game's menus answer taps as clicks.
    s->setPrimaryTouchAsPointer(true);
    s->setQuality("low");
    if (os::isMobile()) {
        if (auto analytics = mobileAnalytics()) {
            analytics->initCore();
            analytics->initAnalytics();
        }
    }
    addEventListener(rt::Event::ACTIVATE, this, &CorvaneMain::onActivate);
    addEventListener(rt::Event::DEACTIVATE, this, &CorvaneMain::onDeactivate);
    gameEvent_ = GameEvent::init(*s, *this);
    requestConfig();
}

void CorvaneMain::frame1() {
    rt::Stage* s = stage();
    if (!s) return;
    loader_ = std::make_shared<rt::Loader>();
    // The listener is added before load(), so the completion can't be missed.
    loader_->contentLoaderInfo()->addEventListener(rt::Event::COMPLETE, this,
                                                   &CorvaneMain::onGameLoaded);
    loader_->load(rt::URLRequest(GAME_MOVIE));
    // Under the host's root, so the touch buttons and the icons draw over the game.
    s->addChild(loader_);
    s->setChildIndex(loader_.get(), 0);
    // Holds the root on frame 1 until onGameLoaded() sends it to frame 2.
    stop();
}

void CorvaneMain::onGameLoaded(rt::Event&) {
    content_ = loader_->content();
    loader_->setX(0);
    loader_->setY(0);
    gotoAndStop(2);
}

void CorvaneMain::frame2() {
    // The stretch is put off to the next ENTER_FRAME, and the handler removes itself, so it runs
    // once for each time this script runs.
    addEventListener(rt::Event::ENTER_FRAME, this, &CorvaneMain::onStretchFrame);
    stop();
}

void CorvaneMain::onStretchFrame(rt::Event&) {
    removeEventListener(rt::Event::ENTER_FRAME, this, &CorvaneMain::onStretchFrame);
    // The scale is set, not multiplied, so coming back to frame 2 leaves it at 905 / 700, about
    // 1.29.
    if (content_) content_->setScaleX(STAGE_WIDTH / GAME_WIDTH);
}

void CorvaneMain::frame4() {
    rt::Stage* s = stage();
    if (!s) return;
    // Entries whose button is gone are dropped before the lookup below. The map is keyed by
    // address, and a new button may be given the address of an old one; a stale entry would then
    // leave it without an adapter.
    for (auto it = adapters_.begin(); it != adapters_.end();) {
        it = it->second->button() ? std::next(it) : adapters_.erase(it);
    }
    for (const TouchKey& key : touchKeys()) {
        auto button = touchButton(key.name);
        // Skips a button that isn't on this frame and one that already has its adapter, so a press
        // isn't sent twice.
        if (!button || adapters_.count(button.get())) continue;
        adapters_[button.get()] =
            std::make_shared<EventButton>(*button, *s, key.charCode, key.keyCode);
    }
    stop();
}

std::shared_ptr<rt::SimpleButton> CorvaneMain::touchButton(const std::string& name) const {
    // The cast gives null both for a missing child and for a child of that name that isn't a
    // button.
    return std::dynamic_pointer_cast<rt::SimpleButton>(getChildByName(name));
}

void CorvaneMain::onActivate(rt::Event&) {
    // The same event AdMgr sends when a full-screen ad ends, so its listeners handle both cases
    // alike.
    if (rt::Stage* s = stage()) s->dispatchEvent(GameEvent::RESUME_GAME);
}

void CorvaneMain::onDeactivate(rt::Event&) {
    if (rt::Stage* s = stage()) s->dispatchEvent(GameEvent::STOP_GAME);
}

void CorvaneMain::requestConfig() {
    const CorvaneSetting& setting = CorvaneSetting::current();
    const std::string& url = os::isAndroid() ? setting.androidConfigUrl : setting.iosConfigUrl;
    if (!setting.mayFetch(url)) {
        // The address carries the share key, so it stays out of the log.
        quillet::Trace("toviTag", url.empty()
                                      ? "no configuration address is set"
                                      : "configuration address refused (not https, or malformed)");
        // Ends like a failed request, on a later turn.
        rt::setTimeout(0, rt::Delegate<>(this, &CorvaneMain::configFailed));
        return;
    }
    configLoader_ = std::make_shared<rt::URLLoader>();
    configLoader_->addEventListener(rt::Event::COMPLETE, this, &CorvaneMain::onConfigLoaded);
    configLoader_->addEventListener(rt::IOErrorEvent::IO_ERROR, this, &CorvaneMain::onConfigFailed);
    // 256u << 10 is 262144 bytes, or 256 KiB.
    configLoader_->setMaxBytes(256u << 10);
    configLoader_->setQuietAddress(true);
    configLoader_->load(rt::URLRequest(url));
}

void CorvaneMain::onConfigLoaded(rt::Event&) {
    auto document = rt::Json::parse(configLoader_->data(), "remote configuration");
    if (document && !document->is_object()) {
        quillet::Trace("toviTag", "remote configuration is not a JSON object");
        // From here an array or a bare value counts as no configuration at all, as after a failed
        // request.
        document.reset();
    }
    configEnded(document);
}

void CorvaneMain::onConfigFailed(rt::Event&) {
    configFailed();
}

void CorvaneMain::configFailed() {
    configEnded(std::nullopt);
}

void CorvaneMain::configEnded(const std::optional<nlohmann::json>& document) {
    // Only the first ending counts, so the panel and the ad manager are made at most once.
    if (configDone_) return;
    configDone_ = true;
    // The loader can go here, since the document was parsed into a value of its own.
    configLoader_.reset();
    if (document) {
        // Whatever happens to the panel, the ad manager below is still made.
        rt::guarded("more-games panel", [&] { moreGame_ = MoreGame::make(*this, *document); });
    } else {
        quillet::Trace("toviTag", "no remote configuration: no more-games panel, ads off");
    }
    if (!os::isMobile()) return;
    const nlohmann::json* ads = document ? rt::Json::member(*document, "ads") : nullptr;
    // The whole document is passed, because AdMgr looks up "ads" in it by itself. Without that
    // object it gets null and the manager is still made, with its built-in values.
    if (auto* s = stage()) adMgr = AdMgr::make(*s, ads ? &*document : nullptr);
}

void CorvaneMain::destroy() {
    removeEventListener(rt::Event::ACTIVATE, this, &CorvaneMain::onActivate);
    removeEventListener(rt::Event::DEACTIVATE, this, &CorvaneMain::onDeactivate);
    removeEventListener(rt::Event::ENTER_FRAME, this, &CorvaneMain::onStretchFrame);
    // Closed before it is dropped, so a request still under way is ended and not just forgotten.
    if (configLoader_) configLoader_->close();
    configLoader_.reset();
    gameEvent_.reset();
    adapters_.clear();
    if (moreGame_) moreGame_->destroy();
    moreGame_.reset();
    // adMgr is static and would outlive this root, so it is shut down and released here by hand.
    if (adMgr) adMgr->destroy();
    adMgr.reset();
}

}  // namespace corvane
