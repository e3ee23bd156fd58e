#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/korvan/country/CountryItem.h"

namespace framework::korvan {

// The earlier country table: the same six groups as today's; family, tween, girl and pelmo hold
// today's first 19 rows ("arg" to "en_us") with the earlier values where they differ, teen and
// dorrin their one row.
class CountriesData {
public:
    using Group = std::pair<std::string, std::vector<CountryItem>>;
    static const std::vector<Group>& groups();
    CountriesData() = delete;
};

}  // namespace framework::korvan
