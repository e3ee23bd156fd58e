/*
 * Turns PNG bytes held in memory into a new bitmap. The format and the size in the header are
 * checked first, so a wrong or oversized picture is refused before cairo inflates anything; cairo
 * then pulls the data through a read callback, and its surface is painted into the bitmap. A
 * failure returns null with the reason in `error`.
 */
#include "runtime/display/PngDecoder.h"

#include <cairo.h>

#include <cstring>

#include "runtime/display/CairoHandles.h"

namespace rt {

namespace {
struct Reader {
    const std::string* bytes;
    std::size_t pos = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    // pos stays within the size, so the subtraction cannot wrap. A short read fails whole, because
    // cairo expects exactly `length` bytes.
    if (r->bytes->size() - r->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

// Width and height from the IHDR chunk, read before any pixels are inflated.
bool headerSize(const std::string& bytes, int& w, int& h) {
    // After 8 signature bytes and a 4-byte chunk length the name stands at 12, the width at 16 and
    // the height at 20, hence at least 24 bytes.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) return false;
    auto be = [&](std::size_t at) {
        return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
               (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) |
               std::uint32_t(std::uint8_t(bytes[at + 3]));
    };
    std::uint32_t uw = be(16), uh = be(20);
    if (uw == 0 || uh == 0 || uw > ImageDecoder::kMaxSide || uh > ImageDecoder::kMaxSide)
        return false;
    w = static_cast<int>(uw);
    h = static_cast<int>(uh);
    return true;
}
}  // namespace

BitmapDataPtr PngDecoder::decode(const std::string& bytes, std::string& error) const {
    if (sniff(bytes) != Format::Png) {
        error = sniff(bytes) == Format::Jpeg ? "JPEG pictures need the window backend's decoder"
                                             : "not a PNG or JPEG picture";
        return nullptr;
    }
    int w = 0, h = 0;
    if (!headerSize(bytes, w, h)) {
        error = "PNG header damaged or picture too large";
        return nullptr;
    }
    Reader reader{&bytes};
    CairoSurface decoded(cairo_image_surface_create_from_png_stream(&readChunk, &reader));
    cairo_surface_t* png = decoded.get();
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG cannot be decoded: ") +
                cairo_status_to_string(cairo_surface_status(png));
        return nullptr;
    }
    auto bitmap = std::make_shared<BitmapData>(cairo_image_surface_get_width(png),
                                               cairo_image_surface_get_height(png), true, 0);
    CairoContext cr(cairo_create(bitmap->surface()));
    // SOURCE copies alpha too, replacing the bitmap's pixels instead of blending with them.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr.get(), png, 0, 0);
    cairo_paint(cr.get());
    bitmap->markChanged();
    return bitmap;
}

}  // namespace rt
