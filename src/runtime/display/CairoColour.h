#pragma once
#include <cairo.h>

#include <cstdint>

namespace rt {

// Sets `cr`'s source to a colour given as 0xAARRGGBB.
inline void setSourceArgb(cairo_t* cr, std::uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

}  // namespace rt
