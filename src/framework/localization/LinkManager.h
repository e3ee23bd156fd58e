#pragma once
#include <map>
#include <string>

#include "runtime/net/URLRequest.h"

namespace framework {

// The per-country pages of the three earlier episodes for the main menu. A link is built and
// kept as the request's address; no page is opened.
class LinkManager {
public:
    static LinkManager& instance();

    // Episodes 1 and 2 take their own tables, any other number that of episode 3.
    void link(int episode);
    const rt::URLRequest& request() const { return request_; }

private:
    struct Episode {
        std::map<std::string, std::string> pages;
        std::string fallback;
    };
    LinkManager();
    static Episode makeEpisode(const std::string& pageName);

    Episode episodes_[3];
    rt::URLRequest request_;
};

}  // namespace framework
