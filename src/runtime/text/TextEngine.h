#pragma once
#include <pango/pangocairo.h>

#include <string>

#include "runtime/text/TextFormat.h"
#include "runtime/utils/Owned.h"

namespace rt {

template <class T>
class ServiceSlot;

// Owning handles for the Pango (and GLib) objects the runtime makes.
using PangoFontMapHandle = Owned<PangoFontMap, g_object_unref>;
using PangoContextHandle = Owned<PangoContext, g_object_unref>;
using PangoLayoutHandle = Owned<PangoLayout, g_object_unref>;
using PangoFontDescriptionHandle = Owned<PangoFontDescription, pango_font_description_free>;
using PangoAttrListHandle = Owned<PangoAttrList, pango_attr_list_unref>;
using PangoLayoutIterHandle = Owned<PangoLayoutIter, pango_layout_iter_free>;
using GlibText = Owned<gchar, g_free>;  // text GLib allocated

// The one Pango context that every text field lays out with. Layout does not depend on the
// device scale (no hinting of metrics, unrounded glyph positions), so a field measures the same
// at any window size and draws crisply when scaled.
class TextEngine {
public:
    static TextEngine& instance();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    PangoContext* context() const { return context_.get(); }
    // The installed family drawn for a device or named font ("_sans", "Tahoma", ...).
    static std::string family(const std::string& fontName);
    // A font description for a complete format (every field set).
    static PangoFontDescriptionHandle describe(const TextFormat& format);

private:
    TextEngine();
    friend class ServiceSlot<TextEngine>;
    PangoFontMapHandle fontMap_;
    PangoContextHandle context_;
};

}  // namespace rt
