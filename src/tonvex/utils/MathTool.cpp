/*
 * Draws and clamps numbers, checking the range before any arithmetic.
 */
#include "tonvex/utils/MathTool.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/utils/Random.h"

namespace tonvex {

int MathTool::randomInt(int a, int b) {
    if (a > b) throw std::invalid_argument("Argument error!");
    // Adding 1.0 makes b reachable and keeps the sum in double: for 2 to 5, a draw of 0.9 gives
    // 5.6, hence 5.
    return static_cast<int>(std::floor((b + 1.0 - a) * rt::random() + a));
}

double MathTool::limitRange(double v, double lo, double hi) {
    if (lo > hi) throw std::invalid_argument("Argument error!");
    return std::max(lo, std::min(hi, v));
}

}  // namespace tonvex
