#pragma once
#include <string>

namespace framework {

// One row of the country table.
struct CountryItem {
    std::string name;    // country code
    std::string domain;  // portal host of the country in its group
    std::string game;    // first path segment of game pages on that portal
    int language = 0;    // frame of the localized clips
};

}  // namespace framework
