#pragma once
#include <string>
#include <vector>

#include "framework/korvan/country/CountriesData.h"

namespace framework::korvan {

// The earlier country choice: no group and no row until they are set; reading either before
// that is refused (std::runtime_error "Please set portal" / "Please set country").
class Countries {
public:
    Countries();

    const std::string& portal() const { return portal_; }
    // Refuses a name that is no group (std::invalid_argument), and a new group that lacks the
    // code already set ("Please reset country with value : " and the group's codes).
    void portal(const std::string& name);
    // A code the group lacks selects its first row, with two lines on the debug output.
    void country(const std::string& code);
    const std::string& country() const { return current_; }
    const CountryItem& current() const;
    const std::vector<std::string>& countryGroup() const;

private:
    std::vector<std::string> groups_;
    std::string portal_;
    std::vector<CountryItem> rows_;
    std::vector<std::string> codes_;
    std::string current_;
};

}  // namespace framework::korvan
