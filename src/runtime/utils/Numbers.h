#pragma once
#include <string>
#include <string_view>

namespace rt {

// Number to text as the original runtime printed it: whole numbers without ".0", other values
// as the shortest text that reads back to the same double (1.7 * 1.7 -> "2.8899999999999997"),
// exponent form below 1e-6 and from 1e21 ("1e+21", "1.5e-7"), "NaN", "Infinity", "-Infinity".
std::string numberToString(double v);

// int(x): cut toward zero, wrapped to 32 bits; NaN and infinities give 0.
int asInt(double v);

// Math.round: floor(x + 0.5), so halves go up (-2.5 -> -2).
double roundHalfUp(double v);

// The integer of the leading digits (after blanks and an optional sign), saturating at the int
// range; 0 when there are none ("12px" -> 12, "x1" -> 0).
int parseIntLeading(std::string_view text);

}  // namespace rt
