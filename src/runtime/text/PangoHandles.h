#pragma once
#include <pango/pangocairo.h>

#include "runtime/utils/Owned.h"

namespace rt {

// Owning handles for the Pango (and GLib) objects the runtime makes.
using PangoFontMapHandle = Owned<PangoFontMap, g_object_unref>;
using PangoContextHandle = Owned<PangoContext, g_object_unref>;
using PangoLayoutHandle = Owned<PangoLayout, g_object_unref>;
using PangoFontDescriptionHandle = Owned<PangoFontDescription, pango_font_description_free>;
using PangoAttrListHandle = Owned<PangoAttrList, pango_attr_list_unref>;
using PangoLayoutIterHandle = Owned<PangoLayoutIter, pango_layout_iter_free>;
using GlibText = Owned<gchar, g_free>;  // text GLib allocated

}  // namespace rt
