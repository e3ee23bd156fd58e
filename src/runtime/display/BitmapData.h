#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/CairoHandles.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class DisplayObject;

// A rectangle of pixels (a cairo image surface; premultiplied inside, unpremultiplied 0xAARRGGBB
// at the API). An opaque bitmap keeps every pixel's alpha at 0xFF.
//
// dispose() frees the pixels at once. Afterwards width() and height() read 0, a bitmap showing
// the data draws nothing, and every pixel operation throws std::runtime_error.
class BitmapData {
public:
    // Throws std::invalid_argument for a size below 1 or above 8191 on a side.
    BitmapData(int width, int height, bool transparent = true,
               std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return surface_ ? width_ : 0; }
    int height() const { return surface_ ? height_ : 0; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, double(width()), double(height())}; }
    bool disposed() const { return surface_ == nullptr; }

    // Replaces the pixels of `r` (clipped to the bitmap) with `argb`.
    void fillRect(const Rectangle& r, std::uint32_t argb);
    // 0xRRGGBB / 0xAARRGGBB of a pixel; 0 outside the bitmap.
    std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    std::uint32_t getPixel32(int x, int y) const;
    // Outside the bitmap: nothing happens.
    void setPixel32(int x, int y, std::uint32_t argb);

    // Draws `source` in its own coordinates (its own position, scale, rotation, alpha, colour
    // transform and filters play no part; its descendants' do), then through `matrix` and
    // `colorTransform`, limited to `clipRect` (in this bitmap's pixels), over the pixels here.
    // `smoothing` filters bitmaps that the drawing scales. The source may be detached.
    void draw(const DisplayObject& source, const Matrix& matrix = {},
              const std::optional<ColorTransform>& colorTransform = std::nullopt,
              const std::optional<Rectangle>& clipRect = std::nullopt, bool smoothing = false);
    // Copies `sourceRect` of `source` to `destPoint`: replaces the pixels, or blends over them
    // with `mergeAlpha`. Parts outside either bitmap are skipped.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    std::shared_ptr<BitmapData> clone() const;
    void dispose();

    std::vector<std::uint8_t> encodePNG() const;
    // Throws std::runtime_error when the file cannot be written.
    void writePNG(const std::string& path) const;

    // The pixels for drawing (null once disposed). Call markChanged() after writing to them.
    cairo_surface_t* surface() const { return surface_.get(); }
    void markChanged();
    // Changes with every change to the pixels; unique across all bitmaps.
    std::uint64_t version() const { return version_; }

private:
    cairo_surface_t* live(const char* call) const;

    int width_, height_;
    bool transparent_;
    CairoSurface surface_;
    std::uint64_t version_;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
