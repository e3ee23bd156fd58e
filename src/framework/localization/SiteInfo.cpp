/*
 * Asks the hosting page for its address once, splits it and keeps the result until destroy. A
 * missing answer, a movie file or an exception becomes the text "error", which gives an empty
 * host.
 */
#include "framework/localization/SiteInfo.h"

#include <exception>
#include <memory>
#include <optional>

#include "runtime/net/ExternalInterface.h"

namespace framework {

namespace {

std::unique_ptr<SiteInfo>& slot() {
    static std::unique_ptr<SiteInfo> s;
    return s;
}

std::string pageAddress() {
    try {
        std::optional<std::string> answer =
            rt::ExternalInterface::call("window.location.href.toString");
        // The movie file opened by itself is no page.
        if (!answer || answer->empty() || answer->find(".swf") != std::string::npos) return "error";
        return *answer;
    } catch (const std::exception&) {
        return "error";
    }
}

}  // namespace

SiteInfo SiteInfo::fromAddress(const std::string& address) {
    SiteInfo info;
    info.link_ = address;
    // Without a "?" find gives npos, and substr then takes the whole address.
    info.html_ = address.substr(0, address.find('?'));
    // Positions are clamped: a short address ("error") has no host.
    if (address.size() > 7) {
        std::size_t end = address.find('/', 7);
        info.domain_ = address.substr(7, end == std::string::npos ? std::string::npos : end - 7);
    }
    return info;
}

const SiteInfo& SiteInfo::Instance() {
    if (!slot()) slot() = std::make_unique<SiteInfo>(fromAddress(pageAddress()));
    return *slot();
}

void SiteInfo::destroy() {
    slot().reset();
}

}  // namespace framework
