/*
 * Joins links from the current country row, the recorded game facts and the movie's own host.
 * GetAnalyseParameter alone decides whether a query is added, so the builders append its result
 * without testing the host themselves.
 */
#include "framework/localization/Linker.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/CountryType.h"
#include "framework/localization/DomainInfo.h"
#include "framework/localization/GameInfo.h"

namespace framework {

bool Linker::isChina() {
    return CountryInfo::Instance().country() == CountryType::CHINA;
}

std::string Linker::GetAnalyseParameter(const Tag& tag) {
    const DomainInfo& host = DomainInfo::Instance();
    if (isChina() || host.allowed()) return "";
    // With the name "x", an empty source and the tag "t" this gives
    // "?utm_medium=brandedgames_external&utm_campaign=x&utm_source=&utm_content=t".
    std::string query = std::string("?") + UTM_MEDIUM + MEDIUM_HEAD_NAME + EXTERNAL + "&" +
                        UTM_CAMPAIGN + GameInfo::name + "&" + UTM_SOURCE + host.domainAb();
    if (tag) query += std::string("&") + UTM_CONTENT + *tag;
    return query;
}

std::string Linker::GetMoreGameLink(const Tag& tag) {
    // The Chinese row gets a fixed folder in place of the query, whatever the host and tag.
    const std::string tail = isChina() ? CHINA_MOREGAMES_FOLDER_NAME : GetAnalyseParameter(tag);
    return HTTP + CountryInfo::Instance().domain() + "/" + tail;
}

std::string Linker::GetThisGameLink(const Tag& tag) {
    return GetOneGameLink(GameInfo::html, tag);
}

std::string Linker::GetOneGameLink(const std::string& pageName, const Tag& tag) {
    const CountryInfo& row = CountryInfo::Instance();
    return HTTP + row.domain() + "/" + row.gameFolderName() + "/" + pageName +
           GetAnalyseParameter(tag);
}

std::string Linker::GetSendToFriendLink() {
    return GetThisGameLink(std::string(SEND_TO_FRIEND));
}

std::string Linker::GetCopyRightLink() {
    // The Chinese row leads to its own portal instead of the company site, without a query.
    if (isChina()) return GetChinaSiteLink();
    return HTTP + std::string(COMPANY_SITE_HOST) + "/" +
           GetAnalyseParameter(std::string(MAIN_SCREEN));
}

std::string Linker::GetChinaSiteLink() {
    return HTTP + std::string(CHINA_SITE_HOST);
}

}  // namespace framework
