#pragma once
#include <cstddef>
#include <vector>

#include "runtime/geom/Rectangle.h"

namespace rt {

// The parts of a view to draw anew, as a few whole-pixel rectangles inside the view. Areas
// added are widened to whole pixels and one more and cut to the view; overlapping or touching ones
// are joined, and beyond a handful the pair that joins with the least waste is joined, so a frame
// with many small changes is drawn in few passes.
class DamageRegion {
public:
    static constexpr std::size_t kMaxRectangles = 12;

    explicit DamageRegion(const Rectangle& view);

    void add(const Rectangle& area);
    // The whole view.
    void addAll();
    bool empty() const { return rects_.empty(); }
    // Joins what was added; the result covers every area added and overlaps no other.
    const std::vector<Rectangle>& rectangles();
    // Pixels covered, once joined.
    double area();

private:
    void join();

    Rectangle view_;
    std::vector<Rectangle> rects_;
    bool joined_ = true;
};

}  // namespace rt
