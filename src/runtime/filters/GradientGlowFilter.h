#pragma once
#include <cstdint>
#include <vector>

#include "runtime/filters/BitmapFilter.h"

namespace rt {

enum class GlowType { Inner, Outer, Full };

// A glow coloured by a gradient: the blurred alpha (0 far from the edge, 255 at it) picks the
// colour at that ratio. The glow is moved by `distance` along `angle` (degrees). Ratios are
// clamped to 0..255.
class GradientGlowFilter : public BitmapFilter {
public:
    GradientGlowFilter(double distance = 4, double angle = 45,
                       std::vector<std::uint32_t> colors = {}, std::vector<double> alphas = {},
                       std::vector<double> ratios = {}, double blurX = 4, double blurY = 4,
                       double strength = 1, int quality = 1, GlowType type = GlowType::Inner,
                       bool knockout = false)
        : distance(distance),
          angle(angle),
          colors(std::move(colors)),
          alphas(std::move(alphas)),
          ratios(std::move(ratios)),
          blurX(blurX),
          blurY(blurY),
          strength(strength),
          quality(quality),
          type(type),
          knockout(knockout) {}

    Extent extent(double scaleX, double scaleY) const override;
    Extent reach(double scaleX, double scaleY) const override;
    void apply(cairo_surface_t* image, double scaleX, double scaleY) const override;
    std::uint64_t stamp() const override;
    std::shared_ptr<BitmapFilter> clone() const override;

    double distance, angle;
    std::vector<std::uint32_t> colors;
    std::vector<double> alphas, ratios;
    double blurX, blurY, strength;
    int quality;
    GlowType type;
    bool knockout;

private:
    void offset(double scaleX, double scaleY, int& dx, int& dy) const;
};

}  // namespace rt
