/*
 * Runs the start-up: stores the game facts in the shared GameInfo values, settles the country code
 * and builds the context menu. The order matters, because the country choice reads the portal from
 * GameInfo and the menu takes its caption from the chosen country row. An empty code from the
 * cookie or the page's host counts as no code, so the next source is tried.
 */
#include "framework/localization/GameSetting.h"

#include <map>

#include "framework/Template/AbstractRootClass.h"
#include "framework/localization/CountryCookie.h"
#include "framework/localization/CountryInfo.h"
#include "framework/localization/DomainInfo.h"
#include "framework/localization/GameInfo.h"
#include "framework/localization/Menu.h"
#include "framework/localization/SiteInfo.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/system/Capabilities.h"

namespace framework {

namespace {

const std::map<std::string, std::string>& languageTable() {
    // Keys are matched whole and case counts: "sv" gives "se", while "en-US" has no entry and ends
    // as the default. Chinese is listed with both separators.
    static const std::map<std::string, std::string> table = {
        {"cs", "en_us"}, {"da", "en_us"}, {"nl", "nl"},    {"en", "en_us"}, {"fi", "en_us"},
        {"fr", "fr"},    {"de", "de"},    {"hu", "en_us"}, {"it", "it"},    {"ja", "jp"},
        {"ko", "en_us"}, {"no", "en_us"}, {"xu", "en_us"}, {"pl", "pl"},    {"pt", "pt"},
        {"ru", "ru"},    {"zh_CN", "cn"}, {"zh-CN", "cn"}, {"zh_TW", "cn"}, {"zh-TW", "cn"},
        {"es", "es"},    {"sv", "se"},    {"tr", "tr"}};
    return table;
}

}  // namespace

std::string GameSetting::pageName(const std::string& cutGameName, const std::string& portal) {
    const std::string joint = portal == PORTAL_TYPE_GIRL ? "_" : "-";
    return AbstractRootClass::cutGameName(cutGameName, joint, true) + ".html";
}

std::optional<std::string> GameSetting::countryOfLanguage(const std::string& systemLanguage) {
    auto it = languageTable().find(systemLanguage);
    if (it == languageTable().end()) return std::nullopt;
    return it->second;
}

std::string GameSetting::chooseCountry() {
    CountryInfo& info = CountryInfo::Instance();
    info.portal(GameInfo::portal);
    std::optional<std::string> code = CountryCookie::Instance().country();
    if (code && code->empty()) code.reset();
    if (code) quillet::Trace("CountryCookie =", *code);
    // On any other host the page is not consulted, and the choice goes straight from the cookie to
    // the system language.
    if (!code && DomainInfo::Instance().allowed()) {
        code = info.getCountryByDomain(SiteInfo::Instance().domain());
        quillet::Trace("portalLanguage =",
                       code ? quillet::TraceValue(*code) : quillet::TraceValue(nullptr));
        if (code && code->empty()) code.reset();
    }
    if (!code) {
        code = countryOfLanguage(rt::Capabilities::language());
        quillet::Trace("systemLanguage =",
                       code ? quillet::TraceValue(*code) : quillet::TraceValue(nullptr));
    }
    std::string chosen = code.value_or("en_us");
    info.country(chosen);
    return chosen;
}

void GameSetting::make(rt::DisplayObject* target, bool cnversion, const std::string& portal,
                       const std::string& name, const std::optional<std::string>& html, int width,
                       int height) {
    // The earlier menu gives up its language listener before the facts change.
    if (current_) current_->destroy();
    current_ = std::make_unique<GameSetting>();
    GameInfo::cnversion = cnversion;
    GameInfo::portal = portal;
    GameInfo::name = name;
    // An absent page name is derived from the name and portal; a given one is kept, even if empty.
    GameInfo::html = html ? *html : pageName(name, portal);
    GameInfo::width = width;
    GameInfo::height = height;
    chooseCountry();
    // Built last, since the caption is read from the country row set just above.
    current_->menu_ = std::make_unique<Menu>(target);
}

void GameSetting::destroy() {
    if (menu_) menu_->destroy();
    menu_.reset();
}

}  // namespace framework
