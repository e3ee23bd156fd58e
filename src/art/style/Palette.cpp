/*
 * Blends packed colours one 8-bit channel at a time; lighter(), darker() and outlineFor() rest on
 * it.
 */
#include "art/style/Palette.h"

#include <algorithm>
#include <cmath>

namespace art {

Palette::Rgb Palette::mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    Rgb out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double ca = static_cast<double>((a >> shift) & 0xff);
        const double cb = static_cast<double>((b >> shift) & 0xff);
        // Halfway from 0 to 255 is 127.5, which rounds to 128.
        const auto c = static_cast<Rgb>(std::lround(ca + (cb - ca) * t));
        out |= std::min<Rgb>(c, 0xff) << shift;
    }
    return out;
}

}  // namespace art
