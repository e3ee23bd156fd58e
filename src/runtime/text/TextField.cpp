/*
 * Holds a text field's content, formats and box, lays the text out with Pango on demand and draws
 * it with Cairo. Setters that affect layout end in changed(), which takes a new stamp, marks the
 * layout stale and refits an auto-sized box; those for border, background, height and scroll take
 * only a new stamp. ensureLayout() rebuilds the Pango layout, text size, block offset and line
 * table together, so code that reads any of these must call it first. contentStamp() hashes the
 * state behind the picture and caches the result per stamp.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/ContentStamp.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/StampHasher.h"
#include "runtime/text/TextEngine.h"

namespace rt {

namespace {

constexpr double kGutter = 2;  // between the box and the text, each side

TextFormat runtimeDefault() {
    return TextFormat("Times New Roman", 12, 0x000000, false, false, false, TextFormatAlign::Left,
                      0);
}

void setSource(cairo_t* cr, std::uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

// Unset and set values must hash differently, so a flag adds 0 when unset, 1 for false and 2 for
// true, and colour black adds 1 rather than 0.
void addFormat(StampHasher& h, const TextFormat& f) {
    auto flag = [&](const std::optional<bool>& v) { h.add(std::uint64_t{v ? *v + 1u : 0u}); };
    auto number = [&](const std::optional<double>& v) {
        h.add(std::uint64_t{v.has_value()});
        if (v) h.add(*v);
    };
    h.add(std::uint64_t{f.font.has_value()});
    if (f.font) h.add(std::string_view(*f.font));
    number(f.size);
    h.add(f.color ? std::uint64_t{*f.color} + 1 : 0);
    flag(f.bold);
    flag(f.italic);
    flag(f.underline);
    h.add(f.align ? static_cast<std::uint64_t>(*f.align) + 1 : 0);
    number(f.leading);
    number(f.letterSpacing);
}

// Runs count characters but Pango wants byte offsets: in "aéb" character 2 starts at byte 3, as
// "é" takes two bytes. The text must be valid UTF-8, and the clamp keeps the walk inside it.
guint byteIndex(const char* text, int chars, int clampTo) {
    int n = std::clamp(chars, 0, clampTo);
    return static_cast<guint>(g_utf8_offset_to_pointer(text, n) - text);
}

}  // namespace

TextField::TextField() : stamp_(nextContentStamp()) {}

TextField::~TextField() = default;

void TextField::changed() {
    stamp_ = nextContentStamp();
    layoutDirty_ = true;
    // Comes last because fitBox() measures through ensureLayout(), which would return the old size
    // if the layout were not yet marked dirty.
    fitBox();
}

TextFormat TextField::baseFormat() const {
    TextFormat f = runtimeDefault();
    f.merge(defaultFormat_);
    return f;
}

void TextField::setText(const std::string& text) {
    text_ = text;
    // Run ranges refer to characters of the old text, so they go with it; defaultFormat_ stays.
    // appendText() can keep them because existing positions do not move.
    runs_.clear();
    changed();
}

void TextField::appendText(const std::string& text) {
    text_ += text;
    changed();
}

int TextField::length() const {
    return static_cast<int>(g_utf8_strlen(text_.c_str(), static_cast<gssize>(text_.size())));
}

std::uint32_t TextField::textColor() const {
    return getTextFormat().color.value_or(0);
}

void TextField::setTextColor(std::uint32_t rgb) {
    defaultFormat_.color = rgb;
    // Runs are merged over the default format, so a run with its own colour would otherwise keep
    // it.
    for (Run& r : runs_) r.format.color = rgb;
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.merge(format);
    changed();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    int n = length();
    // A negative begin selects the whole text whatever end says; a negative or too large end means
    // the end of the text. With 10 characters, (-1, 3) gives 0 to 10, (4, -1) gives 4 to 10, and
    // (4, 4) does nothing.
    if (begin < 0) begin = 0, end = n;
    if (end < 0 || end > n) end = n;
    if (begin >= end) return;
    runs_.push_back({begin, end, format});
    changed();
}

TextFormat TextField::getTextFormat() const {
    TextFormat f = baseFormat();
    // Only runs starting at 0 cover the first character, so the result is the format of that
    // character.
    for (const Run& r : runs_)
        if (r.begin == 0) f.merge(r.format);
    return f;
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    autoSize_ = mode;
    changed();
}

void TextField::setBorder(bool v) {
    border_ = v;
    stamp_ = nextContentStamp();
}

void TextField::setBorderColor(std::uint32_t rgb) {
    borderColor_ = rgb;
    stamp_ = nextContentStamp();
}

void TextField::setBackground(bool v) {
    background_ = v;
    stamp_ = nextContentStamp();
}

void TextField::setBackgroundColor(std::uint32_t rgb) {
    backgroundColor_ = rgb;
    stamp_ = nextContentStamp();
}

double TextField::width() const {
    return boxWidth_ * std::abs(scaleX());
}
double TextField::height() const {
    return boxHeight_ * std::abs(scaleY());
}

void TextField::setWidth(double w) {
    double s = std::abs(scaleX());
    // The box is stored unscaled: at scale 2, a width of 100 is kept as 50 and width() gives 100
    // again. At scale 0 the value is stored undivided.
    boxWidth_ = std::max(0.0, s > 0 ? w / s : w);
    changed();
}

void TextField::setHeight(double h) {
    double s = std::abs(scaleY());
    boxHeight_ = std::max(0.0, s > 0 ? h / s : h);
    // The height is no input to ensureLayout(), so the layout stays valid and only the picture
    // changes.
    stamp_ = nextContentStamp();
}

// With auto-size the box takes the text's size: the width unless the text wraps, always the
// height; the edge the mode names stays in place.
void TextField::fitBox() {
    if (autoSize_ == TextFieldAutoSize::None) return;
    ensureLayout();
    if (!wordWrap_) {
        double w = textWidth_ + 2 * kGutter;
        // With a box of 100 and text 56 wide, w is 60: Center moves the left edge by 20, Right by
        // 40. The shift is in the field's own units, hence the factor scaleX() for x.
        double shift = autoSize_ == TextFieldAutoSize::Center  ? (boxWidth_ - w) / 2
                       : autoSize_ == TextFieldAutoSize::Right ? boxWidth_ - w
                                                               : 0;
        if (shift != 0) setX(x() + shift * scaleX());
        // layoutX_ was computed from the old box width, so the layout must be redone. The text
        // height used below still holds, since unwrapped lines do not depend on the box.
        if (boxWidth_ != w) boxWidth_ = w, layoutDirty_ = true;
    }
    boxHeight_ = textHeight_ + 2 * kGutter;
}

void TextField::ensureLayout() const {
    if (!layoutDirty_ && layout_) return;
    if (!layout_) layout_.reset(pango_layout_new(TextEngine::instance().context()));
    PangoLayout* layout = layout_.get();
    // Pango needs valid UTF-8, so bad bytes are replaced first. The indexes below are taken from
    // this copy, not from text_, because the replacement can change byte positions.
    GlibText validText(g_utf8_make_valid(text_.c_str(), static_cast<gssize>(text_.size())));
    const gchar* valid = validText.get();
    pango_layout_set_text(layout, valid, -1);

    TextFormat base = baseFormat();
    pango_layout_set_font_description(layout, TextEngine::describe(base).get());

    PangoAttrListHandle attrs(pango_attr_list_new());
    int n = static_cast<int>(g_utf8_strlen(valid, -1));
    auto add = [&](PangoAttribute* a, int begin, int end) {
        a->start_index = byteIndex(valid, begin, n);
        a->end_index = byteIndex(valid, end, n);
        // The list takes ownership of the attribute and replaces those of the same type on its
        // range. The base format therefore has to be added first, with the runs on top.
        pango_attr_list_change(attrs.get(), a);
    };
    auto addFormat = [&](const TextFormat& f, int begin, int end) {
        add(pango_attr_font_desc_new(TextEngine::describe(f).get()), begin, end);
        std::uint32_t c = f.color.value_or(0);
        // Multiplying by 257 stretches 8 bits to Pango's 16 exactly: 255 becomes 65535 and 0 stays
        // 0.
        add(pango_attr_foreground_new(static_cast<guint16>(((c >> 16) & 0xFF) * 257),
                                      static_cast<guint16>(((c >> 8) & 0xFF) * 257),
                                      static_cast<guint16>((c & 0xFF) * 257)),
            begin, end);
        add(pango_attr_underline_new(f.underline.value_or(false) ? PANGO_UNDERLINE_SINGLE
                                                                 : PANGO_UNDERLINE_NONE),
            begin, end);
        add(pango_attr_letter_spacing_new(
                static_cast<int>(f.letterSpacing.value_or(0) * PANGO_SCALE)),
            begin, end);
    };
    addFormat(base, 0, n);
    for (const Run& r : runs_) {
        TextFormat f = base;
        f.merge(r.format);
        addFormat(f, r.begin, r.end);
    }
    pango_layout_set_attributes(layout, attrs.get());

    // Alignment, justification and line spacing apply to a whole Pango layout, so the first
    // character's format decides them for all the text.
    TextFormat first = getTextFormat();
    TextFormatAlign align = first.align.value_or(TextFormatAlign::Left);
    pango_layout_set_alignment(layout, align == TextFormatAlign::Center  ? PANGO_ALIGN_CENTER
                                       : align == TextFormatAlign::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(layout, align == TextFormatAlign::Justify);
    pango_layout_set_spacing(layout, static_cast<int>(first.leading.value_or(0) * PANGO_SCALE));
    double inner = std::max(1.0, boxWidth_ - 2 * kGutter);
    if (wordWrap_) {
        pango_layout_set_width(layout, static_cast<int>(inner * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout, -1);
    }

    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Pango gives even an empty layout the height of one line; zero here lets an auto-sized empty
    // field shrink to its gutters. lines_ still gets one entry.
    textWidth_ = text_.empty() ? 0 : logical.width / double(PANGO_SCALE);
    textHeight_ = text_.empty() ? 0 : logical.height / double(PANGO_SCALE);
    // Without wrapping Pango aligns the lines among themselves; the block is placed here.
    layoutX_ = kGutter;
    if (!wordWrap_) {
        // With a box of 100 and text 56 wide, room is 40, so layoutX_ becomes 22 for Center and 42
        // for Right.
        double room = boxWidth_ - 2 * kGutter - textWidth_;
        if (align == TextFormatAlign::Center) layoutX_ += room / 2;
        if (align == TextFormatAlign::Right) layoutX_ += room;
    }
    lines_.clear();
    PangoLayoutIterHandle it(pango_layout_get_iter(layout));
    do {
        PangoRectangle line;
        pango_layout_iter_get_line_extents(it.get(), nullptr, &line);
        lines_.push_back(
            {line.y / double(PANGO_SCALE), (line.y + line.height) / double(PANGO_SCALE)});
    } while (pango_layout_iter_next_line(it.get()));
    layoutDirty_ = false;
}

double TextField::textWidth() const {
    ensureLayout();
    return textWidth_;
}

double TextField::textHeight() const {
    ensureLayout();
    return textHeight_;
}

int TextField::numLines() const {
    ensureLayout();
    return static_cast<int>(lines_.size());
}

int TextField::missingGlyphs() const {
    ensureLayout();
    return pango_layout_get_unknown_glyphs_count(layout_.get());
}

// Lines from `from` (0-based) that fit wholly in the box; at least one.
int TextField::linesFitting(int from) const {
    ensureLayout();
    double room = boxHeight_ - 2 * kGutter;
    int count = 0;
    for (size_t i = static_cast<size_t>(from); i < lines_.size(); ++i) {
        if (lines_[i].bottom - lines_[static_cast<size_t>(from)].top > room + 0.5) break;
        ++count;
    }
    return std::max(1, count);
}

void TextField::setScrollV(int line) {
    int v = std::clamp(line, 1, maxScrollV());
    if (v == scrollV_) return;
    scrollV_ = v;
    stamp_ = nextContentStamp();
}

int TextField::maxScrollV() const {
    int n = numLines();
    // Finds the first line from which the rest fits, and returns it 1-based. With 10 equal lines
    // of which 3 fit, first stops at 7 and the result is 8.
    for (int first = 0; first < n; ++first)
        if (first + linesFitting(first) >= n) return first + 1;
    return 1;
}

int TextField::bottomScrollV() const {
    int first = firstVisibleLine();
    // The first line is 0-based, so adding the count gives the 1-based number of the last visible
    // line: 2 with 3 fitting gives 5.
    return std::min(numLines(), first + linesFitting(first));
}

std::uint64_t TextField::contentStamp() const {
    // The key depends on content alone, so setting a value and then restoring it yields the
    // earlier key although stamp_ has moved on.
    if (keyStamp_ == stamp_) return key_;
    StampHasher h;
    h.add(std::string_view(text_));
    addFormat(h, defaultFormat_);
    h.add(static_cast<std::uint64_t>(runs_.size()));
    for (const Run& r : runs_) {
        h.add(static_cast<std::uint64_t>(r.begin)).add(static_cast<std::uint64_t>(r.end));
        addFormat(h, r.format);
    }
    h.add(std::uint64_t{wordWrap_}).add(boxWidth_).add(boxHeight_);
    h.add(static_cast<std::uint64_t>(scrollV_));
    // A hidden background adds 0 whatever its colour, so recolouring it leaves the key as it was;
    // black when shown adds 1.
    h.add(background_ ? std::uint64_t{backgroundColor_} + 1 : 0);
    h.add(border_ ? std::uint64_t{borderColor_} + 1 : 0);
    key_ = h.value();
    keyStamp_ = stamp_;
    return key_;
}

void TextField::renderContent(Renderer& renderer) const {
    cairo_t* cr = renderer.context();
    if (background_) {
        setSource(cr, backgroundColor_);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_fill(cr);
    }
    if (!text_.empty()) {
        ensureLayout();
        // The clip must end with the text, or it would also apply to the border drawn afterwards.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_clip(cr);
        double scrollTop = lines_.empty() ? 0 : lines_[static_cast<size_t>(firstVisibleLine())].top;
        // Shifts the layout up so that the first visible line starts at the gutter: if its top is
        // at 28, the layout's origin goes to -26.
        cairo_move_to(cr, layoutX_, kGutter - scrollTop);
        pango_cairo_show_layout(cr, layout_.get());
        cairo_restore(cr);
    }
    if (border_) {
        setSource(cr, borderColor_);
        double ux = 1, uy = 0;
        // Finds the length of one device pixel in user units, 0.5 at scale 2, so the border stays
        // one pixel wide when scaled. hypot() keeps this right under rotation, and the inset of
        // half a line keeps the stroke inside the box.
        cairo_device_to_user_distance(cr, &ux, &uy);
        double hair = std::hypot(ux, uy);
        cairo_set_line_width(cr, hair);
        cairo_rectangle(cr, hair / 2, hair / 2, boxWidth_ - hair, boxHeight_ - hair);
        cairo_stroke(cr);
    }
}

}  // namespace rt
