#pragma once
#include <string>

namespace framework {

// The address of the web page that embeds the movie and that page's host, worked out once.
class SiteInfo {
public:
    static const SiteInfo& Instance();
    // Works the address out again (tests change the page).
    static void destroy();

    // The page address, or "error" when there is none.
    const std::string& link() const { return link_; }
    // The address without its query.
    const std::string& html() const { return html_; }
    // The page host: from index 7 (past "http://") up to the next "/"; "" when there is none.
    const std::string& domain() const { return domain_; }

    // The three values for an address as the page bridge gave it.
    static SiteInfo fromAddress(const std::string& address);

private:
    std::string link_, html_, domain_;
};

}  // namespace framework
