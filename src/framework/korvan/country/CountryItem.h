#pragma once
#include <string>

namespace framework::korvan {

// One row of the earlier country table.
struct CountryItem {
    std::string name;
    std::string domain;
    std::string game;
    int language = 0;
};

}  // namespace framework::korvan
