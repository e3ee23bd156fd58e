#pragma once

namespace framework {

// The country table carried in the program: one element per portal group ("family", "tween",
// "girl", "teen", "pelmo", "dorrin"), each holding `country` rows with the attributes name,
// domain (portal host), game (game-folder word) and language (language number).
class CountriesData {
public:
    static const char* const DATA;
    CountriesData() = delete;
};

}  // namespace framework
