/*
 * Sets up the Pango context used for text layout and turns a TextFormat into a Pango font
 * description. describe() passes the requested font through family(), which yields a
 * comma-separated list that Pango tries in order, glyph by glyph.
 */
#include "runtime/text/TextEngine.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "runtime/display/CairoHandles.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

TextEngine& TextEngine::instance() {
    static constinit ServiceSlot<TextEngine> slot;
    return slot.get();
}

// context_ is created from fontMap_, so fontMap_ must stay declared before it in the class.
TextEngine::TextEngine()
    : fontMap_(pango_cairo_font_map_new()),
      context_(pango_font_map_create_context(fontMap_.get())) {
    CairoFontOptions options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
}

std::string TextEngine::family(const std::string& fontName) {
    // Arial, Times New Roman and Courier New have metric-compatible free faces; the others
    // take the nearest DejaVu face. Each list ends in DejaVu for glyphs a face lacks.
    static const std::string kSans = "Liberation Sans,DejaVu Sans";
    static const std::string kSerif = "Liberation Serif,DejaVu Serif";
    static const std::string kMono = "Liberation Mono,DejaVu Sans Mono";
    static const std::map<std::string, std::string> kDevice = {
        {"_sans", kSans},           {"arial", kSans},
        {"helvetica", kSans},       {"tahoma", "DejaVu Sans"},
        {"verdana", "DejaVu Sans"}, {"trebuchet ms", "DejaVu Sans"},
        {"_serif", kSerif},         {"times new roman", kSerif},
        {"times", kSerif},          {"_typewriter", kMono},
        {"courier new", kMono},     {"courier", kMono},
    };
    std::string key = fontName;
    // Names match without regard to ASCII case: "Arial" finds "arial". The unsigned char parameter
    // keeps bytes above 127 from reaching tolower() as negative values, which it does not accept.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = kDevice.find(key);
    if (it != kDevice.end()) return it->second;
    // Any other family is asked for by name, with the sans face for missing glyphs (arrows).
    return fontName.empty() ? "DejaVu Sans" : fontName + ",DejaVu Sans";
}

PangoFontDescriptionHandle TextEngine::describe(const TextFormat& f) {
    PangoFontDescriptionHandle handle(pango_font_description_new());
    PangoFontDescription* d = handle.get();
    pango_font_description_set_family(d, family(f.font.value_or("")).c_str());
    // An absolute size is in device units, not points, so the screen resolution does not enter
    // into it. Size 12 becomes 12 * 1024 = 12288 Pango units; sizes below 1 are raised to 1.
    pango_font_description_set_absolute_size(d, std::max(1.0, f.size.value_or(12)) * PANGO_SCALE);
    pango_font_description_set_weight(
        d, f.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(
        d, f.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return handle;
}

}  // namespace rt
