#pragma once

namespace art {

// "ArtCountriesBoxMc", the country chooser's box: "selectbox" (the panel), "flag" and
// "countryName" (a frame labelled with each country code) and "popList" with the filler cell
// "_blank" and one two-frame item "l_" + code per country, each with its own "flag".
class CountriesBoxArt {
public:
    static constexpr const char* SYMBOL = "ArtCountriesBoxMc";
    static constexpr double WIDTH = 150;
    static constexpr double HEIGHT = 30;
    static constexpr double CELL_W = 75;
    static constexpr double CELL_H = 25;
    static void registerSymbols();
};

}  // namespace art
