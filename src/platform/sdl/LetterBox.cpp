/*
 * Works out in the constructor where the scaled stage sits in the output, then maps points both
 * ways with that scale and offset.
 */
#include "platform/sdl/LetterBox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

LetterBox::LetterBox(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    // An empty side leaves every field at 0, which toStage checks before dividing.
    if (stageWidth <= 0 || stageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
    // The tighter side decides: 700 x 510 in 1400 x 1200 gives min(2, 2.35) = 2, a picture of 1400
    // x 1020 with bars of 90 above and below.
    scale_ = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
    width_ = std::clamp(static_cast<int>(std::lround(stageWidth * scale_)), 1, outputWidth);
    height_ = std::clamp(static_cast<int>(std::lround(stageHeight * scale_)), 1, outputHeight);
    left_ = (outputWidth - width_) / 2;
    top_ = (outputHeight - height_) / 2;
}

rt::Point LetterBox::toStage(const rt::Point& output) const {
    if (scale_ <= 0) return {};
    return {(output.x - left_) / scale_, (output.y - top_) / scale_};
}

rt::Point LetterBox::toOutput(const rt::Point& stage) const {
    return {left_ + stage.x * scale_, top_ + stage.y * scale_};
}

}  // namespace sdl
