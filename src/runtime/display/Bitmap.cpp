#include "runtime/display/Bitmap.h"

#include "runtime/display/ContentStamp.h"
#include "runtime/display/Renderer.h"

namespace rt {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing), stamp_(nextContentStamp()) {}

void Bitmap::setBitmapData(BitmapDataPtr data) {
    data_ = std::move(data);
    stamp_ = nextContentStamp();
}

void Bitmap::setSmoothing(bool v) {
    if (v == smoothing_) return;
    smoothing_ = v;
    stamp_ = nextContentStamp();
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
    // This bitmap's settings and the shown pixels' version, mixed into one key.
    return stamp_ * 0x9E3779B97F4A7C15ull ^ (data_ ? data_->version() : 0);
}

}  // namespace rt
