#pragma once
#include <cairo.h>

#include <array>
#include <cstdint>

#include "runtime/filters/BitmapFilter.h"

namespace rt {

// The work shared by the glow filters: blur the alpha mask (or its inverse for an inner glow),
// shift it, map each blurred value through a colour table and composite the glow with the
// picture (under it outside the shape, over it inside, or alone for a knockout).
class GlowComposite {
public:
    struct Color {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied, 0..1
        // A 0xRRGGBB colour at `alpha` (clamped to 0..1; NaN reads 0), not yet premultiplied.
        static Color fromRgb(std::uint32_t rgb, double alpha);
    };
    struct Settings {
        double blurX = 0, blurY = 0;  // device pixels
        int passes = 1;
        double strength = 1;
        int offsetX = 0, offsetY = 0;  // device pixels the glow is moved by
        bool inner = false, outer = true, knockout = false;
        std::array<Color, 256> table{};  // glow colour by blurred value 0..255
    };

    // The blur, passes and strength every glow filter sets, in device pixels for the given
    // drawing scale.
    static Settings baseSettings(double blurX, double blurY, int quality, double strength,
                                 double scaleX, double scaleY);
    static void apply(cairo_surface_t* image, const Settings& settings);
    // Room a glow needs around the content for its blur and offset.
    // How far a glow blurred so and moved by the offset reads around a pixel: inner glows
    // too, which paint nothing beyond the content but read what lies around it.
    static BitmapFilter::Extent reach(double blurX, double blurY, int passes, int offsetX,
                                      int offsetY);
    static BitmapFilter::Extent extent(double blurX, double blurY, int passes, int offsetX,
                                       int offsetY);
    static int passesFor(int quality);
};

}  // namespace rt
