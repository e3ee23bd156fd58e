/*
 * Converts between numbers and text and narrows doubles to int. The functions share no state.
 * Values outside the int range are treated in two ways: asInt wraps them, while parseIntLeading
 * saturates.
 */
#include "runtime/utils/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace rt {

std::string numberToString(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Also catches -0, which prints without its sign.
    if (v == 0) return "0";
    if (v < 0) return "-" + numberToString(-v);

    // Shortest round-trip digits and the decimal exponent, then the JavaScript layout rules.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto ePos = sci.find('e');
    std::string digits;
    for (char ch : sci.substr(0, ePos))
        if (ch != '.') digits += ch;
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    // 1234.5 has digits 12345 and exponent 3, so n = 4 puts four digits before the point; 0.05 has
    // exponent -2, so n = -1 puts one zero after "0.".
    int n = exp10 + 1;  // position of the decimal point relative to the digits

    if (k <= n && n <= 21) return digits + std::string(n - k, '0');
    if (0 < n && n <= 21) return digits.substr(0, n) + "." + digits.substr(n);
    if (-6 < n && n <= 0) return "0." + std::string(-n, '0') + digits;
    std::string e = (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    if (k == 1) return digits + e;
    return digits.substr(0, 1) + "." + digits.substr(1) + e;
}

int asInt(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);
    // fmod keeps the sign, so a negative remainder moves up by 2^32: -1 becomes 4294967295, which
    // the final cast turns back into -1.
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<int>(u);
}

double roundHalfUp(double v) {
    return std::floor(v + 0.5);
}

int parseIntLeading(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        // Clamping after each digit keeps long input from overflowing. The cap is one above
        // INT_MAX so that INT_MIN can still be reached.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) return static_cast<int>(-value < INT_MIN ? INT_MIN : -value);
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

}  // namespace rt
