#pragma once
#include <optional>
#include <string>

#include "framework/Template/IDestroyable.h"

namespace framework {

// Builds the portal links from the current country row. Away from the home hosts (and outside
// the Chinese row) a link carries the campaign query that tells the portal where the click
// came from. Values go in unescaped: each is a program constant or a host name.
class Linker : public IDestroyable {
public:
    using Tag = std::optional<std::string>;

    // The publisher's company site and its Chinese portal (the host of the "cn" rows).
    static constexpr const char* COMPANY_SITE_HOST = "www.publisher.invalid";
    static constexpr const char* CHINA_SITE_HOST = "cn.portal.invalid";

    // "" for "cn" or a home host; a null tag leaves out the whole utm_content pair.
    static std::string GetAnalyseParameter(const Tag& tag);
    static std::string GetMoreGameLink(const Tag& tag);
    static std::string GetThisGameLink(const Tag& tag);
    static std::string GetOneGameLink(const std::string& pageName, const Tag& tag);
    static std::string GetSendToFriendLink();
    static std::string GetCopyRightLink();
    static std::string GetChinaSiteLink();

    void destroy() override {}

private:
    static constexpr const char* HTTP = "http://";
    static constexpr const char* UTM_MEDIUM = "utm_medium=";
    static constexpr const char* UTM_CAMPAIGN = "utm_campaign=";
    static constexpr const char* UTM_SOURCE = "utm_source=";
    static constexpr const char* UTM_CONTENT = "utm_content=";
    static constexpr const char* MEDIUM_HEAD_NAME = "brandedgames_";
    static constexpr const char* EXTERNAL = "external";
    static constexpr const char* MAIN_SCREEN = "Mainscreen";
    static constexpr const char* SEND_TO_FRIEND = "send_to_friend";
    static constexpr const char* CHINA_MOREGAMES_FOLDER_NAME = "moregames/";

    static bool isChina();
};

}  // namespace framework
