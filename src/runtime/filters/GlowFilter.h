#pragma once
#include <cstdint>

#include "runtime/filters/BitmapFilter.h"

namespace rt {

// A glow of one colour around the content (or inside its edges), from a blur of its alpha.
// Defaults are those of the original runtime (red, blur 6, strength 2, one pass).
class GlowFilter : public BitmapFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6,
                        double blurY = 6, double strength = 2, int quality = 1, bool inner = false,
                        bool knockout = false)
        : color(color),
          alpha(alpha),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          inner(inner),
          knockout(knockout) {}

    Extent extent(double scaleX, double scaleY) const override;
    Extent reach(double scaleX, double scaleY) const override;
    void apply(cairo_surface_t* image, double scaleX, double scaleY) const override;
    std::uint64_t stamp() const override;
    std::shared_ptr<BitmapFilter> clone() const override;

    std::uint32_t color;
    double alpha, blurX, blurY, strength;
    int quality;  // blur passes: 1 low, 2 medium, 3 high
    bool inner, knockout;
};

}  // namespace rt
