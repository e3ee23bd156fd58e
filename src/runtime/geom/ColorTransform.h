/*
 * Holds a colour transform as four multipliers and four offsets, where each channel is multiplied
 * first and then offset. setColor() and color() treat the RGB offsets as a plain colour, and
 * concat() folds a nested pair of transforms into one. Values are stored unclamped; only color()
 * limits them, and only in what it returns.
 */
#pragma once
#include <cstdint>

namespace rt {

// Per-channel multiplier and offset (offsets in 0..255 units), as applied when drawing.
struct ColorTransform {
    // The defaults leave colours unchanged.
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    ColorTransform() = default;
    ColorTransform(double rm, double gm, double bm, double am, double ro = 0, double go = 0,
                   double bo = 0, double ao = 0)
        : redMultiplier(rm),
          greenMultiplier(gm),
          blueMultiplier(bm),
          alphaMultiplier(am),
          redOffset(ro),
          greenOffset(go),
          blueOffset(bo),
          alphaOffset(ao) {}

    // Setting `color` tints wholly: multipliers 0, offsets the colour's RGB, alpha unchanged.
    void setColor(std::uint32_t rgb) {
        redMultiplier = greenMultiplier = blueMultiplier = 0;
        redOffset = (rgb >> 16) & 0xFF;
        greenOffset = (rgb >> 8) & 0xFF;
        blueOffset = rgb & 0xFF;
    }
    // Reads the offsets alone and ignores the multipliers, so it returns the visible tint only
    // after setColor(). Offsets are clamped and then truncated: 300 reads 255, -5 reads 0 and 12.9
    // reads 12.
    std::uint32_t color() const {
        auto ch = [](double v) {
            return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        };
        return (ch(redOffset) << 16) | (ch(greenOffset) << 8) | ch(blueOffset);
    }
    // `this` applied after `inner` (a parent's transform over a child's).
    ColorTransform concat(const ColorTransform& inner) const {
        // Follows from M * (m * v + o) + O = (M * m) * v + (O + M * o). With an outer multiplier
        // of 0.5 and offset 10 over an inner offset of 20, the result is 10 + 0.5 * 20 = 20.
        // Nothing is clamped between the two steps.
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redOffset + redMultiplier * inner.redOffset,
                greenOffset + greenMultiplier * inner.greenOffset,
                blueOffset + blueMultiplier * inner.blueOffset,
                alphaOffset + alphaMultiplier * inner.alphaOffset};
    }
    // Compares exactly, so a transform that is off by a rounding error does not count as identity.
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
