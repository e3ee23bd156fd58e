/*
 * Copies the alpha of a cairo image into a float array and blurs it there, leaving the image
 * untouched. The constructor fixes the size and the edge value; blur() then runs row and column
 * passes over the same array, each pass starting from the result of the one before. line_ is
 * scratch space kept between passes to avoid allocating again.
 */
#include "runtime/filters/AlphaMask.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace rt {

AlphaMask::AlphaMask(cairo_surface_t* image, bool inverted)
    : width_(cairo_image_surface_get_width(image)),
      height_(cairo_image_surface_get_height(image)),
      edge_(inverted ? 1.0f : 0.0f),
      values_(static_cast<size_t>(width_) * height_) {
    // Drawing that cairo still holds back must reach the pixel memory before it is read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::uint32_t p;
            // The pixel is read as one native 32-bit word, so alpha is the top byte whatever the
            // machine's byte order.
            std::memcpy(&p, data + y * stride + 4 * x, 4);
            float a = (p >> 24) / 255.0f;
            values_[static_cast<size_t>(y) * width_ + x] = inverted ? 1.0f - a : a;
        }
    }
}

void AlphaMask::blur(double boxX, double boxY, int passes) {
    for (int i = 0; i < passes; ++i) {
        // A width of 1 or less would average a pixel with nothing but itself, so that axis is
        // skipped.
        if (boxX > 1) boxPass(boxX, true);
        if (boxY > 1) boxPass(boxY, false);
    }
}

// A centred running-sum box average of `box` samples along rows or columns: whole samples out
// to the radius, the two beyond it weighted by the fraction left, so any width stays
// symmetric. Samples past the ends read the edge value.
void AlphaMask::boxPass(double box, bool horizontal) {
    int length = horizontal ? width_ : height_;
    int lines = horizontal ? height_ : width_;
    // With box 4 the radius is 1.5, so whole is 1 and part 0.5: three full samples and two halves
    // weigh 4 in total, which scale (1/4) brings back to 1.
    double radius = (box - 1) / 2;
    int whole = static_cast<int>(std::floor(radius));
    auto part = static_cast<float>(radius - whole);
    line_.resize(static_cast<size_t>(length));
    auto index = [&](int line, int i) {
        return horizontal ? static_cast<size_t>(line) * width_ + i
                          : static_cast<size_t>(i) * width_ + line;
    };
    auto scale = static_cast<float>(1.0 / box);
    for (int l = 0; l < lines; ++l) {
        auto sample = [&](int i) { return i < 0 || i >= length ? edge_ : values_[index(l, i)]; };
        float sum = 0;
        for (int i = -whole; i <= whole; ++i) sum += sample(i);
        for (int i = 0; i < length; ++i) {
            // The partial samples are added to the output only, not to sum, which must hold whole
            // samples for the sliding step below.
            float ends = part > 0 ? part * (sample(i - whole - 1) + sample(i + whole + 1)) : 0;
            line_[static_cast<size_t>(i)] = (sum + ends) * scale;
            // Slides the window by one: the sample entering on the right is added, the one leaving
            // on the left dropped. Both must still be unblurred, which is why results collect in
            // line_ and are copied back after the row.
            sum += sample(i + whole + 1) - sample(i - whole);
        }
        for (int i = 0; i < length; ++i) values_[index(l, i)] = line_[static_cast<size_t>(i)];
    }
}

}  // namespace rt
