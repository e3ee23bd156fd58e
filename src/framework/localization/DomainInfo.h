#pragma once
#include <string>

namespace framework {

// The host the movie itself was loaded from, and whether it is one of the home hosts.
class DomainInfo {
public:
    static const DomainInfo& Instance();
    // Works the host out again (tests change it).
    static void destroy();

    const std::string& domain() const { return domain_; }
    bool allowed() const { return allowed_; }
    // The short host form of the campaign query; this host check sets none.
    const std::string& domainAb() const { return domainAb_; }

private:
    std::string domain_;
    bool allowed_ = false;
    std::string domainAb_;
};

}  // namespace framework
