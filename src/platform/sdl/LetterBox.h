#pragma once
#include "runtime/geom/Point.h"

namespace sdl {

// Fits the stage into an output area with its aspect kept: the stage is scaled uniformly to the
// largest size that fits and centred, leaving bars on two sides. The picture covers whole
// pixels, so the rectangle here is exactly where the stage image is copied.
class LetterBox {
public:
    LetterBox(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

    // Output units per stage unit (0 when either side is empty).
    double scale() const { return scale_; }
    // The stage image's rectangle in the output.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // An output point (window pixel) in stage coordinates; points in the bars map outside the
    // stage's rectangle.
    rt::Point toStage(const rt::Point& output) const;
    rt::Point toOutput(const rt::Point& stage) const;

private:
    double scale_ = 0;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace sdl
