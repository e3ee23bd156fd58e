/*
 * Paints a glow into an ARGB32 image in place. apply() builds a blurred alpha mask for the outer
 * glow, the inner glow or both, then visits each pixel, looks up the mask at the shifted position,
 * turns the value into a table index and mixes that table colour with the picture. The caller
 * fills the settings first: baseSettings() gives blur, passes and strength, while the table, which
 * must hold premultiplied colours, the offset and the mode flags are set by the filter. extent()
 * and reach() compute the margins from the same blur and offset.
 */
#include "runtime/filters/GlowComposite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "runtime/filters/AlphaMask.h"

namespace rt {

namespace {

GlowComposite::Color unpack(std::uint32_t p) {
    return {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f, (p & 0xFF) / 255.0f,
            (p >> 24) / 255.0f};
}

std::uint32_t pack(const GlowComposite::Color& c) {
    auto ch = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    std::uint32_t a = ch(c.a);
    // Premultiplied colour never exceeds its alpha.
    return (a << 24) | (std::min(a, ch(c.r)) << 16) | (std::min(a, ch(c.g)) << 8) |
           std::min(a, ch(c.b));
}

// Strength scales the blurred value before the lookup and saturates at the last entry: 0.25 at
// strength 2 gives 0.5, index 128, while 0.75 at strength 2 gives index 255. The clamp also keeps
// the index inside the table.
int tableIndex(float blurred, double strength) {
    double v = std::clamp(blurred * strength, 0.0, 1.0);
    return static_cast<int>(std::lround(v * 255));
}

}  // namespace

GlowComposite::Color GlowComposite::Color::fromRgb(std::uint32_t rgb, double alpha) {
    // The top byte of a 0xRRGGBB value is not a real alpha, so whatever unpack() reads there is
    // replaced below.
    Color c = unpack(rgb);
    // NaN is tested first because std::clamp would pass it through.
    c.a = static_cast<float>(std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0));
    return c;
}

GlowComposite::Settings GlowComposite::baseSettings(double blurX, double blurY, int quality,
                                                    double strength, double scaleX, double scaleY) {
    Settings s;
    s.blurX = blurX * scaleX;
    s.blurY = blurY * scaleY;
    s.passes = passesFor(quality);
    s.strength = std::max(0.0, strength);
    return s;
}

// Quality is the number of blur passes, held to 0..15; at 0 the mask stays unblurred.
int GlowComposite::passesFor(int quality) {
    return std::clamp(quality, 0, 15);
}

BitmapFilter::Extent GlowComposite::extent(double blurX, double blurY, int passes, int offsetX,
                                           int offsetY) {
    // Each pass spreads the mask by at most half the box, rounded up: blurX 5 with 2 passes gives
    // 2 * 3 = 6 pixels a side.
    int rx = passes * static_cast<int>(std::ceil(std::max(0.0, blurX) / 2));
    int ry = passes * static_cast<int>(std::ceil(std::max(0.0, blurY) / 2));
    // An offset adds room only on the side the glow moves to: with rx 6 and offsetX 4, left stays
    // 6 and right becomes 10.
    return {rx + std::max(0, -offsetX), ry + std::max(0, -offsetY), rx + std::max(0, offsetX),
            ry + std::max(0, offsetY)};
}

// Mirrors extent(): a glow moved right by 4 is read from content 4 to the left, so here the left
// side grows.
BitmapFilter::Extent GlowComposite::reach(double blurX, double blurY, int passes, int offsetX,
                                          int offsetY) {
    BitmapFilter::Extent e = extent(blurX, blurY, passes, 0, 0);
    // A pixel's glow comes from the content the offset away, back the other way.
    return {e.left + std::max(0, offsetX), e.top + std::max(0, offsetY),
            e.right + std::max(0, -offsetX), e.bottom + std::max(0, -offsetY)};
}

void GlowComposite::apply(cairo_surface_t* image, const Settings& s) {
    // Both masks copy the alpha before the pixel loop starts, since the loop overwrites the image
    // they are taken from.
    std::optional<AlphaMask> outerMask, innerMask;
    if (s.outer) {
        outerMask.emplace(image, false);
        outerMask->blur(s.blurX, s.blurY, s.passes);
    }
    if (s.inner) {
        innerMask.emplace(image, true);
        innerMask->blur(s.blurX, s.blurY, s.passes);
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, data + y * stride + 4 * x, 4);
            Color src = unpack(p);
            // A knockout starts from a transparent pixel, so the picture itself is dropped and
            // only glow colour is added.
            Color out = s.knockout ? Color{} : src;
            // Fully opaque pixels would hide a glow lying under them, so they are skipped.
            if (outerMask && src.a < 1) {
                // Subtracting the offset moves the glow by it: the pixel at x shows the mask value
                // from x - offsetX. Positions outside the image read the mask's edge value.
                float blurred = outerMask->at(x - s.offsetX, y - s.offsetY);
                if (blurred > 0) {  // beyond the blur's reach the glow paints nothing
                    const Color& g = s.table[static_cast<size_t>(tableIndex(blurred, s.strength))];
                    float k = 1 - src.a;  // the glow lies under the picture
                    out.r += g.r * k, out.g += g.g * k, out.b += g.b * k, out.a += g.a * k;
                }
            }
            if (innerMask && src.a > 0) {
                float blurred = innerMask->at(x - s.offsetX, y - s.offsetY);
                const Color& g = s.table[static_cast<size_t>(tableIndex(blurred, s.strength))];
                // Over the picture and only where it is (the picture's alpha stays).
                float keep = s.knockout ? 0 : 1 - g.a;
                out.r = g.r * src.a + out.r * keep;
                out.g = g.g * src.a + out.g * keep;
                out.b = g.b * src.a + out.b * keep;
                out.a = g.a * src.a + out.a * keep;
            }
            p = pack(out);
            std::memcpy(data + y * stride + 4 * x, &p, 4);
        }
    }
    // Tells cairo that the pixels were changed directly, so that it drops anything it cached from
    // them.
    cairo_surface_mark_dirty(image);
}

}  // namespace rt
