#pragma once
#include <string>
#include <vector>

namespace rt {
class Graphics;
}

namespace art {

// Small flags of the chooser's countries, drawn in a w x h box from (x, y), simplified to what
// reads at 20 to 30 pixels: stripes, discs, crosses and stars, with a thin dark rim.
class FlagArt {
public:
    // The country codes in the chooser's order.
    static const std::vector<std::string>& codes();
    static void draw(rt::Graphics& g, const std::string& code, double x, double y, double w,
                     double h);
};

}  // namespace art
