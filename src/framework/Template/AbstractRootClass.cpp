/*
 * Takes the movie from its constants to a running game with three frame scripts and one
 * enter-frame listener. Construction checks the constants and arms the scripts once there is a
 * stage. Frame 1 puts up the text loader and starts listening; from then on onEnterFrame alone
 * moves the playhead, as loading allows. Frames 2 and 3 make the loading screen and the main
 * class, and what one frame put up is destroyed before the playhead moves to the next.
 */
#include "framework/Template/AbstractRootClass.h"

#include <cctype>
#include <stdexcept>

#include "framework/Template/AbstractLoadingClass.h"
#include "framework/Template/AbstractMainClass.h"
#include "framework/Template/FPVersionCheck.h"
#include "framework/Template/TextLoader.h"
#include "framework/localization/GameSetting.h"
#include "framework/systemTool/Award_HighScore.h"
#include "framework/systemTool/VeltoSetting.h"
#include "quillet/utils/debug/HideConsole.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace framework {

namespace {

// The types a required constant can have, one for each alternative of AbstractRootClass::Constant.
enum class Kind { Int, Text, Boolean };

struct Required {
    const char* name;
    Kind kind;
};

// Tested in this order; only the first failure is reported.
constexpr Required kRequired[] = {
    {"GAME_FRAMERATE", Kind::Int},   {"GAME_NAME", Kind::Text},
    {"STAGE_WIGHT", Kind::Int},      {"STAGE_HEIGHT", Kind::Int},
    {"PORTAL_TYPE", Kind::Text},     {"LOADING_CLASS_NAME", Kind::Text},
    {"GAME_CLASS_NAME", Kind::Text}, {"VERSION_NUM", Kind::Text},
    {"__debug__", Kind::Boolean},
};

// The type's word in the error text, as in "Class Root need static const Int 'STAGE_WIGHT'".
const char* kindWord(Kind kind) {
    switch (kind) {
        case Kind::Int:
            return "Int";
        case Kind::Text:
            return "String";
        case Kind::Boolean:
            return "Boolean";
    }
    return "";
}

// The stored type must match exactly, with no conversion: an int 1 does not pass as a Boolean.
bool holds(const AbstractRootClass::Constant& value, Kind kind) {
    switch (kind) {
        case Kind::Int:
            return std::holds_alternative<int>(value);
        case Kind::Text:
            return std::holds_alternative<std::string>(value);
        case Kind::Boolean:
            return std::holds_alternative<bool>(value);
    }
    return false;
}

std::string lower(std::string s) {
    // Taken as unsigned char because std::tolower is undefined for negative values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// Three frames, one for each stage of the start; onEnterFrame compares the loaded frames with this
// total.
AbstractRootClass::AbstractRootClass(const Key&, Constants constants)
    : rt::MovieClip(rt::Timeline(3)), constants_(std::move(constants)) {}

AbstractRootClass::~AbstractRootClass() = default;

std::string AbstractRootClass::cutGameName(const std::string& name, const std::string& separator,
                                           bool capitalise) {
    std::string out;
    std::string word;
    // Closes the current word even when it is empty, so two separators in a row both count: "a--b"
    // gives "a__b".
    auto flush = [&] {
        std::string piece = lower(word) + separator;
        // An empty word with an empty separator has no first character to raise.
        if (capitalise && !piece.empty()) {
            piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
        }
        out += piece;
        word.clear();
    };
    for (char c : name) {
        if (c == '-' || c == '|' || c == ' ' || c == '_') {
            flush();
        } else {
            word += c;
        }
    }
    // The last word has no separator after it in the name, so it is closed here.
    flush();
    // Drops the separator that the last flush added: "tonvex_4_" becomes "tonvex_4", and an empty
    // name, which gives "_", ends up empty.
    if (!out.empty()) out.pop_back();
    return out;
}

// A missing constant and one of the wrong type give the same message. It runs before the main
// sprite is made, so a wrong build stops early.
void AbstractRootClass::checkConstants() const {
    for (const Required& r : kRequired) {
        auto it = constants_.find(r.name);
        if (it == constants_.end() || !holds(it->second, r.kind)) {
            throw std::invalid_argument(std::string("Class Root need static const ") +
                                        kindWord(r.kind) + " '" + r.name + "'");
        }
    }
}

// The reference points into constants_, so it must not outlive the root.
const std::string& AbstractRootClass::textConstant(const std::string& name) const {
    auto it = constants_.find(name);
    if (it == constants_.end() || !std::holds_alternative<std::string>(it->second)) {
        throw std::invalid_argument("Class Root need static const String '" + name + "'");
    }
    return std::get<std::string>(it->second);
}

int AbstractRootClass::intConstant(const std::string& name) const {
    auto it = constants_.find(name);
    if (it == constants_.end() || !std::holds_alternative<int>(it->second)) {
        throw std::invalid_argument("Class Root need static const Int '" + name + "'");
    }
    return std::get<int>(it->second);
}

bool AbstractRootClass::boolConstant(const std::string& name) const {
    auto it = constants_.find(name);
    if (it == constants_.end() || !std::holds_alternative<bool>(it->second)) {
        throw std::invalid_argument("Class Root need static const Boolean '" + name + "'");
    }
    return std::get<bool>(it->second);
}

void AbstractRootClass::construct() {
    initRootSetting();
    if (stage()) {
        initLoadSetting();
    } else {
        // Arming needs the stage to set its frame rate, so a root made off the stage waits until
        // it is added.
        addEventListener(rt::Event::ADDED_TO_STAGE, this, &AbstractRootClass::onAddedToStage);
    }
}

void AbstractRootClass::initRootSetting() {
    // Holds the playhead, so that frames change only when the loading logic says so.
    stop();
    // Held weakly: instance() does not keep the root alive and gives null once its last owner lets
    // it go.
    instance_ = std::static_pointer_cast<AbstractRootClass>(strongRef());
    checkConstants();
    mainMc_ = std::make_shared<rt::Sprite>();
    mainMc_->setName("__mainMc");
    addChild(mainMc_);
    // With __debug__ on, the main sprite is left unclipped, so art outside the stage area can be
    // seen.
    if (!boolConstant("__debug__")) {
        mainMc_->setClipRect(
            rt::Rectangle(0, 0, intConstant("STAGE_WIGHT"), intConstant("STAGE_HEIGHT")));
    }
    FPVersionCheck::checkVersion();
    quillet::HideConsole = std::vector<std::string>{"|KLC|"};
}

void AbstractRootClass::onAddedToStage(rt::Event&) {
    removeEventListener(rt::Event::ADDED_TO_STAGE, this, &AbstractRootClass::onAddedToStage);
    initLoadSetting();
}

void AbstractRootClass::initLoadSetting() {
    // The start is armed once; a second run would reset the loading state and add the frame
    // scripts again.
    if (loadArmed_) return;
    loadArmed_ = true;
    if (auto* s = stage()) s->setFrameRate(intConstant("GAME_FRAMERATE"));
    loadingComplete_ = false;
    statusCounter_ = 0;
    addFrameScript(1, this, &AbstractRootClass::frame1);
    addFrameScript(2, this, &AbstractRootClass::frame2);
    addFrameScript(3, this, &AbstractRootClass::frame3);
}

void AbstractRootClass::initSettingBeforeLoading() {
    initFrameworkSettings(std::nullopt);
}

void AbstractRootClass::initFrameworkSettings(const std::optional<std::string>& pageName) {
    const int w = intConstant("STAGE_WIGHT");
    const int h = intConstant("STAGE_HEIGHT");
    const std::string cut = cutGameName(textConstant("GAME_NAME"));
    GameSetting::make(this, false, textConstant("PORTAL_TYPE"), cut, pageName, w, h);
    // VELTO_ID is optional and so not among the required constants; without it the id is empty. If
    // it is there it must be text, or textConstant throws.
    const std::string id = hasConstant("VELTO_ID") ? textConstant("VELTO_ID") : "";
    VeltoSetting::instance()->init(this, cut, boolConstant("__debug__"), id);
}

int AbstractRootClass::framesLoadedNow() const {
    return framesLoaded();
}

double AbstractRootClass::bytesLoaded() const {
    return rt::LoaderInfo::movie()->bytesLoaded();
}

double AbstractRootClass::bytesTotal() const {
    return rt::LoaderInfo::movie()->bytesTotal();
}

// The settings are made before the text loader, and the enter-frame listener is added last, so its
// first run finds both in place.
void AbstractRootClass::frame1() {
    script0();
    stop();
    initSettingBeforeLoading();
    // The root owns the text loader, which holds this callback. A strong pointer here would close
    // a cycle and keep both alive; with the root gone the callback reports 0 of 0 bytes.
    std::weak_ptr<AbstractRootClass> weak = instance_;
    textLoader_ = std::make_shared<TextLoader>(
        mainMc_, intConstant("STAGE_WIGHT"), intConstant("STAGE_HEIGHT"), [weak] {
            auto self = weak.lock();
            return self ? std::pair{self->bytesLoaded(), self->bytesTotal()} : std::pair{0.0, 0.0};
        });
    addEventListener(rt::Event::ENTER_FRAME, this, &AbstractRootClass::onEnterFrame);
    rt::LoaderInfo::movie()->addEventListener(rt::Event::COMPLETE, this,
                                              &AbstractRootClass::onMovieComplete);
}

// Only raises the flag and calls the hook; the playhead moves later, when onEnterFrame reads the
// flag.
void AbstractRootClass::onMovieComplete(rt::Event&) {
    loadingComplete_ = true;
    rt::LoaderInfo::movie()->removeEventListener(rt::Event::COMPLETE, this,
                                                 &AbstractRootClass::onMovieComplete);
    realLoaderLoadingFinish();
}

void AbstractRootClass::realLoaderLoadingFinish() {}

void AbstractRootClass::loadingFinish() {}

// With 1 of 3 frames loaded, only the preloader text is updated. At 2 of 3 the playhead goes to
// frame 2 and the loading screen takes over. Frame 3 needs either COMPLETE or all 3 frames, and
// Award_HighScore::initializedFinish() as well, so a fully loaded movie still waits on frame 2 for
// that.
void AbstractRootClass::onEnterFrame(rt::Event&) {
    const int loaded = framesLoadedNow();
    const bool all = loaded >= totalFrames();
    if (loaded == 1 && textLoader_) textLoader_->update();
    if (currentFrame() == 1 && (loaded >= 2 || loadingComplete_ || all)) {
        delTextLoader();
        gotoAndStop(2);
    }
    if (currentFrame() == 2 && (loadingComplete_ || all) && Award_HighScore::initializedFinish()) {
        // The loading screen goes before frame 3 makes the main class, since both work on the same
        // main sprite.
        delRealLoadingUI();
        loadingFinish();
        // The start is over: without this listener nothing here moves the playhead again.
        removeEventListener(rt::Event::ENTER_FRAME, this, &AbstractRootClass::onEnterFrame);
        gotoAndStop(3);
        return;
    }
    const double rate = stage() ? stage()->frameRate() : intConstant("GAME_FRAMERATE");
    // Traces the state about once a second while waiting. At 30 frames a second the counter first
    // passes 30 on the 32nd call, then every 31 calls, as it is raised again right after the
    // reset.
    if (statusCounter_ > rate) {
        statusCounter_ = 0;
        quillet::Trace("||KFW||", "currentFrame:", currentFrame(), "framesLoaded", loaded,
                       "_loadingComplete", loadingComplete_, "Award_HighScore.initializedFinish",
                       Award_HighScore::initializedFinish());
    }
    ++statusCounter_;
}

// Looks the name up first, so an unknown class and a class of the wrong base give different
// messages. The cast yields null for an object that is not a T, which is then released as the
// exception leaves. The template can stay in this source file because only frame2 and frame3 use
// it.
template <class T>
std::shared_ptr<T> AbstractRootClass::makeByName(const char* constant, const char* notFound,
                                                 const char* wrongKind) {
    const std::string name = textConstant(constant);
    if (!rt::ClassRegistry::has(name)) throw std::invalid_argument(notFound + name);
    auto made = std::dynamic_pointer_cast<T>(
        rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>>(name, mainMc_));
    if (!made) throw std::invalid_argument(wrongKind);
    return made;
}

// The subclass hook runs before the class is looked up. loadingUi_ then holds the screen until
// delRealLoadingUI destroys it.
void AbstractRootClass::frame2() {
    script1();
    stop();
    loadingUi_ = makeByName<AbstractLoadingClass>(
        "LOADING_CLASS_NAME", "can`t found the Loading Class ",
        "the Loading Class mush extends Class AbstractLoadingClass");
}

void AbstractRootClass::frame3() {
    script2();
    stop();
    mainClass_ =
        makeByName<AbstractMainClass>("GAME_CLASS_NAME", "can`t found the Main Class ",
                                      "the Main Class mush extends Class AbstractMainClass");
}

// The label is built on the first call and reused after that. It hangs on the root, not on the
// main sprite, so the stage clip does not cut it.
void AbstractRootClass::showVersion(const std::string& text) {
    if (!versionMc_) {
        versionMc_ = std::make_shared<rt::Sprite>();
        versionMc_->setName("VersionMc");
        // The label lies over the game, so it and its text take no mouse input that is meant for
        // what is below.
        versionMc_->setMouseEnabled(false);
        versionMc_->setMouseChildren(false);
        auto field = std::make_shared<rt::TextField>();
        field->setName("versionText");
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setDefaultTextFormat(rt::TextFormat("_sans", 12, 0x000000));
        field->setWidth(200);
        field->setHeight(50);
        versionMc_->addChild(field);
    }
    addChild(versionMc_);
    versionMc_->setVisible(true);
    // Found again by the name given when it was built, so the two names must stay the same.
    if (auto field =
            std::dynamic_pointer_cast<rt::TextField>(versionMc_->getChildByName("versionText"))) {
        field->setText(text);
    }
}

// Only hidden, not removed: the next showVersion shows the same sprite again.
void AbstractRootClass::hideVersion() {
    if (versionMc_) versionMc_->setVisible(false);
}

// Does nothing once the loader is gone, so destroy can call it whatever stage the start had
// reached. The two methods below work the same way.
void AbstractRootClass::delTextLoader() {
    if (textLoader_) textLoader_->destroy();
    textLoader_.reset();
}

void AbstractRootClass::delRealLoadingUI() {
    if (loadingUi_) loadingUi_->destroy();
    loadingUi_.reset();
}

void AbstractRootClass::delMainClass() {
    if (mainClass_) mainClass_->destroy();
    mainClass_.reset();
}

// The listeners go first, so no frame or load event restarts the sequence while it is taken apart.
// The main class, the loading screen and the text loader follow, before the main sprite they were
// given is let go.
void AbstractRootClass::destroy() {
    removeEventListener(rt::Event::ENTER_FRAME, this, &AbstractRootClass::onEnterFrame);
    rt::LoaderInfo::movie()->removeEventListener(rt::Event::COMPLETE, this,
                                                 &AbstractRootClass::onMovieComplete);
    delMainClass();
    delRealLoadingUI();
    delTextLoader();
    if (mainMc_ && mainMc_->parent() == this) removeChild(mainMc_.get());
    mainMc_.reset();
    // Cleared only if it still names this root: a newer one may have taken the place, and it must
    // stay reachable through instance().
    if (instance_.lock().get() == this) instance_.reset();
}

}  // namespace framework
