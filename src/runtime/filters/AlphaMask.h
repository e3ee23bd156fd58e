#pragma once
#include <cairo.h>

#include <cstddef>
#include <vector>

namespace rt {

// The alpha channel of an image as floats in 0..1, with the blurs the glow filters need.
class AlphaMask {
public:
    // Reads the alpha of a premultiplied ARGB32 image; `inverted` takes 1 - alpha.
    AlphaMask(cairo_surface_t* image, bool inverted);

    int width() const { return width_; }
    int height() const { return height_; }
    // Value at (x, y); outside the image the mask holds its edge value (0, or 1 when inverted).
    float at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return edge_;
        return values_[static_cast<std::size_t>(y) * width_ + x];
    }
    // `passes` box blurs of (boxX, boxY) pixels: one pass is a box, three approach a Gaussian.
    void blur(double boxX, double boxY, int passes);

private:
    void boxPass(double box, bool horizontal);

    int width_, height_;
    float edge_;
    std::vector<float> values_;
    std::vector<float> line_;
};

}  // namespace rt
