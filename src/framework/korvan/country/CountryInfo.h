#pragma once
#include <string>
#include <vector>

#include "framework/korvan/country/Countries.h"

namespace framework::korvan {

// The earlier read side of the country choice, with its own three link builders. Nothing sets
// its portal, so every read is refused until something does ("Please set portal").
class CountryInfo {
public:
    CountryInfo() = default;
    static CountryInfo& instance();

    const std::string& portal() const { return countries_.portal(); }
    void portal(const std::string& name) { countries_.portal(name); }
    const std::string& country() const { return countries_.country(); }
    void country(const std::string& code) { countries_.country(code); }
    const std::string& domain() const { return countries_.current().domain; }
    int language() const { return countries_.current().language; }
    const std::vector<std::string>& countryGroup() const { return countries_.countryGroup(); }

    std::string moreGameLink() const;
    std::string thisGameLink() const;
    std::string sendToFriendLink() const;
    bool isChina() const;

private:
    // The campaign query, also on the home hosts; none for "cn".
    std::string query() const;
    Countries countries_;
};

}  // namespace framework::korvan
