#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

enum class TextFormatAlign { Left, Center, Right, Justify };

// Character and paragraph format of text. Unset fields take the value of the format underneath
// (a field's default format, then the runtime's: "Times New Roman", 12 px, black).
// Sizes, leading and letter spacing are in pixels.
class TextFormat {
public:
    TextFormat() = default;
    TextFormat(std::optional<std::string> font, std::optional<double> size = std::nullopt,
               std::optional<std::uint32_t> color = std::nullopt,
               std::optional<bool> bold = std::nullopt, std::optional<bool> italic = std::nullopt,
               std::optional<bool> underline = std::nullopt,
               std::optional<TextFormatAlign> align = std::nullopt,
               std::optional<double> leading = std::nullopt)
        : font(std::move(font)),
          size(size),
          color(color),
          bold(bold),
          italic(italic),
          underline(underline),
          align(align),
          leading(leading) {}

    // The fields set in `over` replace those here.
    void merge(const TextFormat& over);
    bool operator==(const TextFormat&) const = default;

    // A bold rounded face for captions (installed by the project's dependency script).
    static constexpr const char* kCaptionFont = "Comfortaa";

    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold, italic, underline;
    std::optional<TextFormatAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
};

}  // namespace rt
