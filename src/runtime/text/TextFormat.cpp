/*
 * Lays one format over another, field by field.
 */
#include "runtime/text/TextFormat.h"

namespace rt {

void TextFormat::merge(const TextFormat& over) {
    // Each test asks whether the field is set, so a set false or 0 still replaces.
    if (over.font) font = over.font;
    if (over.size) size = over.size;
    if (over.color) color = over.color;
    if (over.bold) bold = over.bold;
    if (over.italic) italic = over.italic;
    if (over.underline) underline = over.underline;
    if (over.align) align = over.align;
    if (over.leading) leading = over.leading;
    if (over.letterSpacing) letterSpacing = over.letterSpacing;
}

}  // namespace rt
