#include "runtime/display/Bitmap.h"

#include "runtime/display/Renderer.h"
#include "runtime/display/StampHasher.h"

namespace rt {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    data_ = std::move(data);
}

void Bitmap::setSmoothing(bool v) {
    smoothing_ = v;
}

Rectangle Bitmap::contentBounds() const {
    return data_ ? data_->rect() : Rectangle{};
}

void Bitmap::renderContent(Renderer& renderer) const {
    if (!data_ || data_->disposed()) return;
    cairo_t* cr = renderer.context();
    cairo_set_source_surface(cr, data_->surface(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(
        source, smoothing_ || renderer.smoothing() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Smoothed edges blend with the edge pixels, not with transparency outside the bitmap.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, data_->width(), data_->height());
    cairo_fill(cr);
}

bool Bitmap::hitTestContent(const Point& local) const {
    return contentBounds().contains(local.x, local.y);
}

std::uint64_t Bitmap::contentStamp() const {
    // Pixel versions are unique across bitmap datas, so bitmaps showing the same pixels the
    // same way share a key.
    return StampHasher().add(data_ ? data_->version() : 0).add(std::uint64_t{smoothing_}).value();
}

}  // namespace rt
