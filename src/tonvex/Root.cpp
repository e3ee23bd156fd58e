/*
 * Feeds the start-up template: it hands over the build constants by name and registers the
 * factories through which classes are later made from a string. The loading screen and main class
 * are registered under the same constants that the template receives, so both sides change
 * together. Registration has to come before the first creation by name.
 */
#include "tonvex/Root.h"

#include <cstdlib>

#include "framework/localization/GameSetting.h"
#include "framework/localization/display/CountriesBox.h"
#include "framework/localization/display/TranText.h"
#include "framework/systemTool/VeltoSetting.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/Main.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEndCartoon.h"
#include "tonvex/ui/CharacterSelect.h"
#include "tonvex/ui/GameInterFace.h"
#include "tonvex/ui/GameSettings.h"
#include "tonvex/ui/HowToPlay.h"
#include "tonvex/ui/OnePGameOver.h"
#include "tonvex/ui/OnePScore.h"
#include "tonvex/ui/PauseHelp.h"
#include "tonvex/ui/TwoPGameOver.h"
#include "tonvex/ui/TwoPScore.h"
#include "tonvex/ui/UILoading.h"
#include "tonvex/ui/avatar/SetAvatar.h"

namespace tonvex {

namespace {
constexpr const char* kBuildVeltoId = "5f0c3a9e1b7d4e2a8c6f0b1d3e5a7c9f";
}

// An environment variable that is set but empty counts as not set, so the build's value is used
// then too. The environment is read again on each call.
std::string Root::VELTO_ID() {
    const char* env = std::getenv("TONVEX_VELTO_ID");
    return env && *env ? env : kBuildVeltoId;
}

// The keys are looked up as text, so a renamed key fails only at run time. PORTAL_TYPE is filled
// from the framework's setting and not from Root::PORTAL_TYPE, so editing the latter does not
// change this table.
Root::Constants Root::constants() {
    return {{"VERSION_NUM", std::string(VERSION_NUM)},
            {"__debug__", __debug__},
            {"__loadXML__", __loadXML__},
            {"__cheat__", __cheat__},
            {"STAGE_WIGHT", STAGE_WIGHT},
            {"STAGE_HEIGHT", STAGE_HEIGHT},
            {"GAME_FRAMERATE", GAME_FRAMERATE},
            {"GAME_NAME", std::string(GAME_NAME)},
            {"PORTAL_TYPE", std::string(framework::GameSetting::PORTAL_TYPE_TWEEN)},
            {"LOADING_CLASS_NAME", std::string(LOADING_CLASS_NAME)},
            {"GAME_CLASS_NAME", std::string(GAME_CLASS_NAME)},
            {"VELTO_ID", VELTO_ID()}};
}

// The table is moved into the base first; the body therefore reads the flag through
// boolConstant(), as the parameter no longer holds the table. Without the debug flag the
// framework's setting is left as it is.
Root::Root(const Key& key, Constants constants) : AbstractRootClass(key, std::move(constants)) {
    if (boolConstant("__debug__")) framework::VeltoSetting::__SKIP_VELTO_SDK__ = false;
}

void Root::registerClasses() {
    // The localized display classes the art makes its text clips and the chooser by.
    framework::TranText::registerClass();
    framework::CountriesBox::registerSymbol();
    rt::ClassRegistry::registerClass<>(
        "Root", [] { return std::static_pointer_cast<rt::Object>(make<Root>()); });
    // The template argument is the factory's parameter list: these two classes are created with
    // the main sprite, while "Root" above takes nothing. Main goes through the framework's make,
    // whereas the loading screen is a plain shared object.
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>>(
        GAME_CLASS_NAME, [](std::shared_ptr<rt::Sprite> mainMc) {
            return std::static_pointer_cast<rt::Object>(
                framework::AbstractMainClass::make<Main>(std::move(mainMc)));
        });
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>>(
        LOADING_CLASS_NAME, [](const std::shared_ptr<rt::Sprite>& mainMc) {
            return std::static_pointer_cast<rt::Object>(std::make_shared<UILoading>(mainMc));
        });
    Game::registerClass();
    GameInterFace::registerClass();
    PauseHelp::registerClass();
    GameEndCartoon::registerClass();
    OnePScore::registerClass();
    TwoPScore::registerClass();
    OnePGameOver::registerClass();
    TwoPGameOver::registerClass();
    SetAvatar::registerClass();
    GameSettings::registerClass();
    CharacterSelect::registerClass();
    HowToPlay::registerClass();
}

void Root::script0() {
    quillet::Trace("script0");
}
void Root::script1() {
    quillet::Trace("script1");
}
void Root::script2() {
    quillet::Trace("script2");
}

// The stage settings are skipped when there is no stage yet, but the framework settings are made
// in either case.
void Root::initSettingBeforeLoading() {
    if (auto* s = stage()) {
        s->setAlign("TL");
        s->setStageFocusRect(false);
        s->setTabChildren(false);
    }
    initFrameworkSettings(cutGameName(textConstant("GAME_NAME"), "-", true) + ".html");
}

}  // namespace tonvex
