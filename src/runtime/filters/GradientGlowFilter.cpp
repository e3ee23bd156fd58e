/*
 * Sets up a glow coloured by a gradient and moved by an offset, then hands it to GlowComposite.
 * apply() pairs up the three parallel lists into stops, sorts them by ratio and samples the
 * gradient once for each of the 256 table entries, so the cost of the gradient does not grow with
 * the image. offset() is shared by apply(), extent() and reach(), which keeps the margins in step
 * with where the glow is really drawn.
 */
#include "runtime/filters/GradientGlowFilter.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/StampHasher.h"
#include "runtime/filters/GlowComposite.h"

namespace rt {

namespace {

struct Stop {
    double ratio;
    GlowComposite::Color color;  // not premultiplied here
};

// Colour at `position` (0..255) of the gradient through the stops, premultiplied.
GlowComposite::Color colorAt(const std::vector<Stop>& stops, double position) {
    // No stops gives a transparent colour, so the whole table is transparent.
    if (stops.empty()) return {};
    auto premul = [](GlowComposite::Color c) {
        return GlowComposite::Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    };
    // Positions before the first stop or after the last take that stop's colour unchanged.
    if (position <= stops.front().ratio) return premul(stops.front().color);
    for (size_t i = 1; i < stops.size(); ++i) {
        if (position <= stops[i].ratio) {
            const Stop &a = stops[i - 1], &b = stops[i];
            float t = b.ratio > a.ratio
                          ? static_cast<float>((position - a.ratio) / (b.ratio - a.ratio))
                          : 1.0f;
            // Colour and alpha are blended separately and multiplied only afterwards. Between
            // stops at 0 and 255 with alphas 0 and 1, position 51 has t 0.2 and so alpha 0.2.
            return premul(
                {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
                 a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t});
        }
    }
    return premul(stops.back().color);
}

}  // namespace

// Rounds to whole device pixels because the mask is looked up by integer position. Distance 4 at
// 45 degrees and scale 1 gives 2.83 on each axis, so dx and dy are 3; with y growing downwards,
// that is down and to the right.
void GradientGlowFilter::offset(double scaleX, double scaleY, int& dx, int& dy) const {
    double rad = angle * M_PI / 180.0;
    dx = static_cast<int>(std::lround(distance * std::cos(rad) * scaleX));
    dy = static_cast<int>(std::lround(distance * std::sin(rad) * scaleY));
}

BitmapFilter::Extent GradientGlowFilter::extent(double scaleX, double scaleY) const {
    // Inner glows stay within the content whatever the offset; reach() has no such shortcut, as
    // they still read around it.
    if (type == GlowType::Inner) return {};
    int dx, dy;
    offset(scaleX, scaleY, dx, dy);
    return GlowComposite::extent(blurX * scaleX, blurY * scaleY,
                                 std::max(1, GlowComposite::passesFor(quality)), dx, dy);
}

BitmapFilter::Extent GradientGlowFilter::reach(double scaleX, double scaleY) const {
    int dx, dy;
    offset(scaleX, scaleY, dx, dy);
    return GlowComposite::reach(blurX * scaleX, blurY * scaleY,
                                std::max(1, GlowComposite::passesFor(quality)), dx, dy);
}

void GradientGlowFilter::apply(cairo_surface_t* image, double scaleX, double scaleY) const {
    GlowComposite::Settings s =
        GlowComposite::baseSettings(blurX, blurY, quality, strength, scaleX, scaleY);
    offset(scaleX, scaleY, s.offsetX, s.offsetY);
    // Full is neither Outer nor Inner, so both tests hold and both glows are painted.
    s.inner = type != GlowType::Outer;
    s.outer = type != GlowType::Inner;
    s.knockout = knockout;

    std::vector<Stop> stops;
    // The shortest list sets the number of stops; surplus entries in the others are ignored.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (size_t i = 0; i < n; ++i) {
        // NaN has to go before the sort, as its comparisons are all false and would break the
        // ordering the sort relies on.
        double ratio = std::isnan(ratios[i]) ? 0 : std::clamp(ratios[i], 0.0, 255.0);
        stops.push_back({ratio, GlowComposite::Color::fromRgb(colors[i], alphas[i])});
    }
    // Stable, so stops with equal ratios keep their listed order and make a hard edge: with two
    // stops at 100, position 100 takes the first and 101 already blends on from the second.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.ratio < b.ratio; });
    for (size_t i = 0; i < s.table.size(); ++i) s.table[i] = colorAt(stops, static_cast<double>(i));
    GlowComposite::apply(image, s);
}

std::uint64_t GradientGlowFilter::stamp() const {
    StampHasher h;
    // The leading 2 keeps these stamps apart from those of GlowFilter, which start with 1.
    h.add(std::uint64_t{2}).add(distance).add(angle).add(blurX).add(blurY).add(strength);
    h.add(static_cast<std::uint64_t>(quality)).add(static_cast<std::uint64_t>(type));
    h.add(std::uint64_t{knockout});
    for (auto c : colors) h.add(std::uint64_t{c});
    for (double a : alphas) h.add(a);
    for (double r : ratios) h.add(r);
    return h.value();
}

std::shared_ptr<BitmapFilter> GradientGlowFilter::clone() const {
    return std::make_shared<GradientGlowFilter>(*this);
}

}  // namespace rt
