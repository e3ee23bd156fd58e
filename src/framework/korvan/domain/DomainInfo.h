#pragma once
#include <string>

namespace framework::korvan {

// The movie's host as the earlier generation saw it: whether it is a home host, and its short
// form for the campaign query.
class DomainInfo {
public:
    DomainInfo();
    static const DomainInfo& instance();
    // Works the host out again at the next use (tests change it).
    static void destroy();

    const std::string& domain() const { return domain_; }
    bool allowed() const { return allowed_; }
    // The last two labels of the host; "offline_play" for "localhost".
    const std::string& domainAb() const { return domainAb_; }

    // The short form of a host.
    static std::string shortHost(const std::string& host);

private:
    std::string domain_;
    bool allowed_ = false;
    std::string domainAb_;
};

}  // namespace framework::korvan
