/*
 * Gives the program one shared country choice, with accessors that pass reads and changes to the
 * Countries it owns. Domain, language and game folder are looked up in the current row at each
 * call, so they follow a change of portal or country at once.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "framework/localization/Countries.h"

namespace framework {

// The read side of the country choice: the current portal group and country row.
class CountryInfo : public IDestroyable {
    // std::make_unique needs a public constructor; this private type as its parameter reserves it
    // for Instance().
    class Guard {
        friend class CountryInfo;
        Guard() = default;
    };

public:
    explicit CountryInfo(Guard);
    static CountryInfo& Instance();

    const std::string& portal() const { return countries_.portal(); }
    void portal(const std::string& name) { countries_.portal(name); }
    const std::string& country() const { return countries_.country(); }
    void country(const std::string& code) { countries_.country(code); }
    // Refers into the current row. Changing the portal rebuilds the rows, so copy the text if it
    // must outlast that.
    const std::string& domain() const { return countries_.current().domain; }
    int language() const { return countries_.current().language; }
    const std::string& gameFolderName() const { return countries_.current().game; }
    const std::vector<std::string>& countryGroup() const { return countries_.countryGroup(); }
    std::optional<std::string> getCountryByDomain(const std::string& host) const {
        return countries_.getCountryByDomain(host);
    }

    // Back to a fresh table (first group, first row).
    void destroy() override;

private:
    static std::unique_ptr<CountryInfo>& slot();
    Countries countries_;
};

}  // namespace framework
