/*
 * Keeps a bitmap's pixels in a cairo image surface and offers filling, single-pixel access,
 * drawing, copying and PNG output. Pixel operations get the surface through live(), which throws
 * once dispose() has released it. The surface holds colour premultiplied by alpha, so the
 * single-pixel calls convert by hand, while fills leave that to cairo. Changes take a fresh
 * version through markChanged(), so anything keyed on the old version stops matching.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "runtime/display/CairoColour.h"
#include "runtime/display/ContentStamp.h"
#include "runtime/display/Renderer.h"

namespace rt {

namespace {

// Adding 127 before dividing by 255 rounds to nearest: 0x80FF0000 has alpha 128, so red becomes
// 32767 / 255 = 128 and the result is 0x80800000.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto ch = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) |
           ch(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p) {
    std::uint32_t a = p >> 24;
    // Zero alpha keeps no colour to recover, and dividing by it must be avoided.
    if (a == 0) return 0;
    // Red 128 at alpha 128 gives 32704 / 128 = 255. The cap keeps a channel larger than its alpha
    // from spilling into the next byte.
    auto ch = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((p >> 16) & 0xFF) << 16) | (ch((p >> 8) & 0xFF) << 8) | ch(p & 0xFF);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent), version_(nextContentStamp()) {
    if (width < 1 || height < 1 || width > 8191 || height > 8191)
        throw std::invalid_argument("BitmapData: invalid size " + std::to_string(width) + " x " +
                                    std::to_string(height));
    surface_.reset(cairo_image_surface_create(
        transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height));
    // Cairo reports failure through an error surface, not a null pointer, so the status must be
    // asked.
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
        surface_.reset();
        throw std::runtime_error("BitmapData: cannot allocate the pixels");
    }
    fillRect(rect(), fillColor);
}

BitmapData::~BitmapData() {
    dispose();
}

void BitmapData::dispose() {
    if (!surface_) return;
    surface_.reset();
    // A new version keeps pictures cached from the freed pixels from being matched again.
    markChanged();
}

void BitmapData::markChanged() {
    version_ = nextContentStamp();
}

cairo_surface_t* BitmapData::live(const char* call) const {
    if (!surface_) throw std::runtime_error(std::string("BitmapData.") + call + ": disposed");
    return surface_.get();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    CairoContext context(cairo_create(live("fillRect")));
    cairo_t* cr = context.get();
    double x0 = std::round(r.x), y0 = std::round(r.y);
    // Edges are rounded, not the width, so adjoining rectangles meet without a gap: x 0.4 with
    // width 1.2 covers 0 to 2, and a neighbour starting at 1.6 begins at 2.
    cairo_rectangle(cr, x0, y0, std::round(r.right()) - x0, std::round(r.bottom()) - y0);
    // SOURCE replaces alpha as well; cairo's default OVER would leave the old pixels showing
    // through a transparent fill.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    setSourceArgb(cr, transparent_ ? argb : (argb | 0xFF000000u));
    cairo_fill(cr);
    markChanged();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    cairo_surface_t* s = live("getPixel32");
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Pending cairo drawing must reach memory before the bytes are read directly.
    cairo_surface_flush(s);
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    std::uint32_t p;
    std::memcpy(&p, row + 4 * x, 4);
    // The top byte of an RGB24 pixel is undefined, so full alpha is filled in here.
    return transparent_ ? unpremultiply(p) : (p | 0xFF000000u);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    cairo_surface_t* s = live("setPixel32");
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(s);
    std::uint32_t p = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    std::memcpy(row + 4 * x, &p, 4);
    // Tells cairo that memory was written behind its back, so it drops anything it cached for this
    // pixel.
    cairo_surface_mark_dirty_rectangle(s, x, y, 1, 1);
    markChanged();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix,
                      const std::optional<ColorTransform>& colorTransform,
                      const std::optional<Rectangle>& clipRect, bool smoothing) {
    CairoContext cr(cairo_create(live("draw")));
    if (clipRect) {
        // Set while the context still has its identity matrix, so the clip is not moved by
        // `matrix`.
        cairo_rectangle(cr.get(), clipRect->x, clipRect->y, clipRect->width, clipRect->height);
        cairo_clip(cr.get());
    }
    // The version changes before rendering, so a drawing that throws partway cannot leave altered
    // pixels under the old one.
    markChanged();
    Renderer renderer;
    renderer.renderOwnSpace(source, cr.get(), matrix, colorTransform.value_or(ColorTransform{}),
                            smoothing);
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect,
                            const Point& destPoint, bool mergeAlpha) {
    cairo_surface_t* src = source.live("copyPixels");
    CairoContext context(cairo_create(live("copyPixels")));
    cairo_t* cr = context.get();
    double sx = std::round(sourceRect.x), sy = std::round(sourceRect.y);
    double dx = std::round(destPoint.x), dy = std::round(destPoint.y);
    Rectangle part = Rectangle(sx, sy, std::round(sourceRect.width), std::round(sourceRect.height))
                         .intersection(source.rect());
    if (!part.isEmpty()) {
        cairo_set_operator(cr, mergeAlpha ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE);
        // The offset puts source pixel (sx, sy) on (dx, dy). With sx -2, width 5 and dx 10, the
        // part is cut to x 0, width 3, and lands at 12, keeping its place relative to the uncut
        // rectangle.
        cairo_set_source_surface(cr, src, dx - sx, dy - sy);
        cairo_rectangle(cr, dx + part.x - sx, dy + part.y - sy, part.width, part.height);
        cairo_fill(cr);
    }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    // Checked first, because width_ and height_ keep their values after disposal and a copy would
    // be allocated for nothing.
    live("clone");
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    copy->copyPixels(*this, rect(), {0, 0});
    return copy;
}

std::vector<std::uint8_t> BitmapData::encodePNG() const {
    std::vector<std::uint8_t> bytes;
    // Cairo delivers the PNG in pieces, each appended in turn. The lambda captures nothing so that
    // it converts to a C callback; the vector arrives through `closure`.
    auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(live("encode"), write, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("BitmapData.encode: PNG encoding failed");
    return bytes;
}

void BitmapData::writePNG(const std::string& path) const {
    cairo_status_t st = cairo_surface_write_to_png(live("writePNG"), path.c_str());
    if (st != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("BitmapData.writePNG: cannot write " + path + ": " +
                                 cairo_status_to_string(st));
}

}  // namespace rt
