/*
 * Sets up a single-colour glow and hands it to GlowComposite. apply() turns the public fields into
 * settings, with a table that fades from transparent to the full colour, while extent() and
 * reach() pass the same scaled blur with no offset.
 */
#include "runtime/filters/GlowFilter.h"

#include <algorithm>

#include "runtime/display/StampHasher.h"
#include "runtime/filters/GlowComposite.h"

namespace rt {

BitmapFilter::Extent GlowFilter::extent(double scaleX, double scaleY) const {
    // An inner glow paints only where the picture already has alpha, so it needs no extra room.
    if (inner) return {};
    return GlowComposite::extent(blurX * scaleX, blurY * scaleY,
                                 std::max(1, GlowComposite::passesFor(quality)), 0, 0);
}

BitmapFilter::Extent GlowFilter::reach(double scaleX, double scaleY) const {
    return GlowComposite::reach(blurX * scaleX, blurY * scaleY,
                                std::max(1, GlowComposite::passesFor(quality)), 0, 0);
}

void GlowFilter::apply(cairo_surface_t* image, double scaleX, double scaleY) const {
    GlowComposite::Settings s =
        GlowComposite::baseSettings(blurX, blurY, quality, strength, scaleX, scaleY);
    s.inner = inner;
    s.outer = !inner;
    s.knockout = knockout;
    const GlowComposite::Color c = GlowComposite::Color::fromRgb(color, alpha);
    for (size_t i = 0; i < s.table.size(); ++i) {
        // Entry i holds the colour at i/255 of its alpha, premultiplied: with alpha 0.5, entry 255
        // has k 0.5 and entry 0 is transparent.
        float k = c.a * static_cast<float>(i) / 255.0f;
        s.table[i] = {c.r * k, c.g * k, c.b * k, k};
    }
    GlowComposite::apply(image, s);
}

std::uint64_t GlowFilter::stamp() const {
    // The leading 1 separates this kind from GradientGlowFilter, which starts with 2. A new
    // setting that affects the picture must be added here, or a cached picture could be reused
    // after it changes.
    return StampHasher()
        .add(std::uint64_t{1})
        .add(std::uint64_t{color})
        .add(alpha)
        .add(blurX)
        .add(blurY)
        .add(strength)
        .add(static_cast<std::uint64_t>(quality))
        .add(std::uint64_t{inner} * 2 + knockout)
        .value();
}

std::shared_ptr<BitmapFilter> GlowFilter::clone() const {
    return std::make_shared<GlowFilter>(*this);
}

}  // namespace rt
