#pragma once

namespace tonvex {

// Number helpers of the layout readers and the conveyor slide. A reversed range is a caller's
// fault and throws std::invalid_argument "Argument error!".
class MathTool {
public:
    // A whole number drawn uniformly from a to b, both included.
    static int randomInt(int a, int b);
    // v clamped to lo .. hi.
    static double limitRange(double v, double lo, double hi);

    MathTool() = delete;
};

}  // namespace tonvex
