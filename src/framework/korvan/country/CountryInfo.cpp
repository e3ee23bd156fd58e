/*
 * Builds the earlier links from the current country row, the game facts and the movie's host, with
 * query() supplying the campaign part that the link builders share.
 */
#include "framework/korvan/country/CountryInfo.h"

#include "framework/korvan/data/GameInfo.h"
#include "framework/korvan/domain/DomainInfo.h"
#include "framework/localization/CountryType.h"

namespace framework::korvan {

CountryInfo& CountryInfo::instance() {
    static CountryInfo info;
    return info;
}

bool CountryInfo::isChina() const {
    return country() == CountryType::CHINA;
}

// For host "a.b.test", not a home host, this gives
// "?utm_medium=brandedgames_external&utm_campaign=game_name&utm_source=b.test" with the default
// game name.
std::string CountryInfo::query() const {
    if (isChina()) return "";
    const DomainInfo& host = DomainInfo::instance();
    return std::string("?utm_medium=brandedgames_") + (host.allowed() ? "internal" : "external") +
           "&utm_campaign=" + GameInfo::name + "&utm_source=" + host.domainAb();
}

std::string CountryInfo::moreGameLink() const {
    return "http://" + domain() + "/" + (isChina() ? "moregames/" : query());
}

std::string CountryInfo::thisGameLink() const {
    return "http://" + domain() + "/" + countries_.current().game + "/" + GameInfo::html + query();
}

// The extra field starts with "&" and so relies on the "?" from query(), which "cn" does not get.
std::string CountryInfo::sendToFriendLink() const {
    return thisGameLink() + (isChina() ? "" : "&utm_content=send_to_friend");
}

}  // namespace framework::korvan
