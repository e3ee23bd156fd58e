#pragma once
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/InteractiveObject.h"
#include "runtime/text/TextEngine.h"
#include "runtime/text/TextFormat.h"

namespace rt {

enum class TextFieldAutoSize { None, Left, Center, Right };

// A box of text laid out with Pango. The box (width x height) is what the field's width and
// height read and set: setting them resizes the box and never scales the text. Text sits
// 2 px inside the box on each side, as in the original runtime. With auto-size the box follows
// the text (keeping its left edge, centre or right edge). Pointer hits land on the whole box.
// Text is UTF-8; indices (length, ranges) count characters.
class TextField : public InteractiveObject {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    // New text takes the default format; ranges formatted before are forgotten.
    void setText(const std::string& text);
    void appendText(const std::string& text);
    // Characters in the text.
    int length() const;

    // The colour of all the text (and of the default format).
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    // The format for text set from now on; the fields set in `format` replace the current ones.
    void setDefaultTextFormat(const TextFormat& format);
    // Formats characters [begin, end) of the current text (the whole text when begin < 0).
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    // The format of the first character (the default format for an empty field).
    TextFormat getTextFormat() const;

    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    bool border() const { return border_; }
    void setBorder(bool v);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb);
    bool background() const { return background_; }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb);

    // The box, in the parent's coordinates for the getters (the own scale applies).
    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Size of the laid-out text in pixels, measured with the font drawn.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // Characters that no installed font has (drawn as boxes).
    int missingGlyphs() const;
    // The first line shown (from 1) and the largest useful value of it.
    int scrollV() const { return scrollV_; }
    void setScrollV(int line);
    int maxScrollV() const;
    // The last line wholly shown.
    int bottomScrollV() const;

    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    void renderContent(Renderer& renderer) const override;
    bool hitTestContent(const Point& local) const override {
        return contentBounds().contains(local.x, local.y);
    }
    // A digest of everything drawn (text, formats, box, scroll, border and background), so
    // fields showing the same text the same way share cached pictures.
    std::uint64_t contentStamp() const override;

private:
    struct Run {
        int begin, end;
        TextFormat format;
    };
    struct Line {
        double top, bottom;  // in layout pixels
    };

    void changed();
    void fitBox();
    void ensureLayout() const;
    TextFormat baseFormat() const;
    int firstVisibleLine() const { return std::clamp(scrollV_, 1, std::max(1, numLines())) - 1; }
    int linesFitting(int from) const;

    std::string text_;
    TextFormat defaultFormat_;
    std::vector<Run> runs_;
    bool selectable_ = true, multiline_ = false, wordWrap_ = false;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool border_ = false, background_ = false;
    std::uint32_t borderColor_ = 0x000000, backgroundColor_ = 0xFFFFFF;
    double boxWidth_ = 100, boxHeight_ = 100;
    int scrollV_ = 1;
    std::uint64_t stamp_;  // changes with every change to what is drawn
    mutable std::uint64_t keyStamp_ = 0, key_ = 0;

    mutable PangoLayoutHandle layout_;
    mutable bool layoutDirty_ = true;
    mutable double textWidth_ = 0, textHeight_ = 0, layoutX_ = 0;
    mutable std::vector<Line> lines_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
