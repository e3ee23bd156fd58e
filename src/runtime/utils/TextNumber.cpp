#include "runtime/utils/TextNumber.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace rt {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string_view TextNumber::trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> TextNumber::parseDecimal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    // from_chars also takes "inf" and "nan"; only digits, a point, a sign and an exponent count.
    bool digit = false;
    for (char c : text) {
        if (isDigit(c))
            digit = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E')
            return std::nullopt;
    }
    if (!digit) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (end != text.data() + text.size()) return std::nullopt;
    // Out of range ("1e400") is treated as not a number rather than as an infinity.
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int TextNumber::truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);  // the cast cuts toward zero
}

}  // namespace rt
