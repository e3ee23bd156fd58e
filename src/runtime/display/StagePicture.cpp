/*
 * Each draw() makes or reuses the bitmap, lets the renderer paint the changes into it through a
 * short-lived cairo context, then flushes the surface and marks the bitmap as changed.
 */
#include "runtime/display/StagePicture.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Renderer.h"

namespace rt {

StagePicture::StagePicture() : renderer_(std::make_unique<Renderer>()) {}
StagePicture::~StagePicture() = default;

const BitmapData& StagePicture::draw(const DisplayObject& stage, int width, int height,
                                     double scale) {
    if (!picture_ || picture_->width() != width || picture_->height() != height) {
        picture_ = std::make_unique<BitmapData>(width, height, false);
        // A new bitmap holds nothing of the last frame, so the renderer must not count any of it
        // as already drawn.
        renderer_->forgetFrame();
    }
    {
        // The inner block ends the context before the surface is flushed.
        CairoContext cr(cairo_create(picture_->surface()));
        renderer_->renderChanges(stage, cr.get(), Matrix::scaling(scale, scale), 0xFFFFFFFF);
    }
    cairo_surface_flush(picture_->surface());
    picture_->markChanged();
    return *picture_;
}

}  // namespace rt
