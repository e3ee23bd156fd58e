#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "framework/localization/CountryItem.h"

namespace framework {

// One portal group of the country table as rows, with the current group and row. Made only by
// CountryInfo.
class Countries : public IDestroyable {
public:
    // Selects the first group and its first row; a table without them throws
    // std::runtime_error "init CountriesData error!!".
    explicit Countries(const char* table);

    const std::string& portal() const { return portal_; }
    // Throws std::invalid_argument for a name that is no group; the current group stays.
    void portal(const std::string& name);
    // A code the group lacks selects its first row, with two log lines.
    void country(const std::string& code);
    const std::string& country() const { return current_; }
    const CountryItem& current() const;
    const std::vector<std::string>& countryGroup() const { return codes_; }
    // A code whose row carries `host`; when rows share it, the last one in the map's order.
    std::optional<std::string> getCountryByDomain(const std::string& host) const;

    void destroy() override;

private:
    void buildRows();

    std::string table_;
    std::vector<std::string> groups_;
    std::string portal_;
    std::map<std::string, CountryItem> rows_;
    std::vector<std::string> codes_;
    std::string current_;
};

}  // namespace framework
