#pragma once
#include <memory>

namespace rt {

class BitmapData;
class DisplayObject;
class Renderer;

// The stage as a window shows it, frame after frame: one picture kept between frames and drawn
// on white by one renderer whose cached pictures and last frame live on, so each frame is drawn
// only where it changed.
class StagePicture {
public:
    StagePicture();
    ~StagePicture();
    StagePicture(const StagePicture&) = delete;
    StagePicture& operator=(const StagePicture&) = delete;

    // Draws `stage` at `scale` into the picture, `width` x `height` pixels (made anew, and so
    // drawn whole, when the size changes). The picture stays valid until the next call.
    const BitmapData& draw(const DisplayObject& stage, int width, int height, double scale);
    // The picture of the last call; null before the first.
    const BitmapData* picture() const { return picture_.get(); }
    const Renderer& renderer() const { return *renderer_; }

private:
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<BitmapData> picture_;
};

}  // namespace rt
