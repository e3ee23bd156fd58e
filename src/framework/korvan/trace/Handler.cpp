/*
 * Turns a click into the link it leads to, branching on whether the country is "cn" and leaving
 * the campaign links to CountryInfo.
 */
#include "framework/korvan/trace/Handler.h"

#include "framework/korvan/country/CountryInfo.h"
#include "framework/localization/Handler.h"
#include "framework/localization/Linker.h"

namespace framework::korvan {

namespace {
// Extends a query that is already open, which is why the "cn" links, having none, go out without
// the tag.
constexpr const char* kContent = "&utm_content=";
}

std::string Handler::click_moregames(const std::string& tag) {
    const CountryInfo& info = CountryInfo::instance();
    return info.isChina() ? info.moreGameLink() : info.moreGameLink() + kContent + tag;
}

// For "cn" this gives the more-games link, the same answer as click_moregames().
std::string Handler::click_thisgame(const std::string& tag) {
    const CountryInfo& info = CountryInfo::instance();
    return info.isChina() ? info.moreGameLink() : info.thisGameLink() + kContent + tag;
}

std::string Handler::click_copyright(rt::Event* event) {
    if (CountryInfo::instance().isChina()) return click_gamecn(event);
    return std::string("http://") + Linker::COMPANY_SITE_HOST;
}

std::string Handler::click_gamecn(rt::Event*) {
    return std::string("http://") + Linker::CHINA_SITE_HOST;
}

void Handler::refurbish(rt::Event* event) {
    framework::Handler::OnRefurbishHandler(event);
}

}  // namespace framework::korvan
