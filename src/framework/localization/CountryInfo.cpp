#include "framework/localization/CountryInfo.h"

#include "framework/localization/CountriesData.h"

namespace framework {

CountryInfo::CountryInfo(Guard) : countries_(CountriesData::DATA) {}

std::unique_ptr<CountryInfo>& CountryInfo::slot() {
    static std::unique_ptr<CountryInfo> s;
    return s;
}

CountryInfo& CountryInfo::Instance() {
    if (!slot()) slot() = std::make_unique<CountryInfo>(Guard{});
    return *slot();
}

void CountryInfo::destroy() {
    // Callers may still hold the reference Instance() gave, so the object stays and starts over.
    countries_.destroy();
    countries_ = Countries(CountriesData::DATA);
}

}  // namespace framework
