#pragma once
#include <optional>
#include <string_view>

namespace rt {

// Number parsing shared by the XML and JSON readers.
class TextNumber {
public:
    // `text` without leading and trailing ASCII white space.
    static std::string_view trim(std::string_view text);
    // The whole text as a decimal number ("1.5", "-2", "+3", ".5", "1e3"); nothing when any
    // character is left over or the text is not finite.
    static std::optional<double> parseDecimal(std::string_view text);
    // The integer part (cut toward zero), clamped to the int range; NaN gives 0.
    static int truncateToInt(double value);
};

}  // namespace rt
