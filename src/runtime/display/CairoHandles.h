#pragma once
#include <cairo.h>

#include "runtime/utils/Owned.h"

namespace rt {

// Owning handles for the cairo objects the runtime makes.
using CairoContext = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoPattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;
using CairoFontOptions = Owned<cairo_font_options_t, cairo_font_options_destroy>;

}  // namespace rt
