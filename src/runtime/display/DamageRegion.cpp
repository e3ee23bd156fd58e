#include "runtime/display/DamageRegion.h"

#include <cmath>
#include <limits>
#include <utility>

namespace rt {

namespace {

// Joined at once past this many, which keeps the pairwise joining cheap.
constexpr std::size_t kPending = 64;

bool meet(const Rectangle& a, const Rectangle& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

double areaOf(const Rectangle& r) {
    return r.width * r.height;
}

}  // namespace

DamageRegion::DamageRegion(const Rectangle& view) {
    double l = std::ceil(view.x), t = std::ceil(view.y);
    view_ = {l, t, std::floor(view.right()) - l, std::floor(view.bottom()) - t};
}

void DamageRegion::add(const Rectangle& area) {
    if (!(area.width > 0 && area.height > 0)) return;  // also refuses NaN
    // A pixel of margin: smoothed bitmaps and hairlines reach a little past their bounds.
    double l = std::floor(area.x) - 1, t = std::floor(area.y) - 1;
    Rectangle r = Rectangle(l, t, std::ceil(area.right()) + 1 - l, std::ceil(area.bottom()) + 1 - t)
                      .intersection(view_);
    if (r.isEmpty()) return;
    rects_.push_back(r);
    joined_ = false;
    if (rects_.size() > kPending) join();
}

void DamageRegion::addAll() {
    rects_.clear();
    if (!view_.isEmpty()) rects_.push_back(view_);
    joined_ = true;
}

const std::vector<Rectangle>& DamageRegion::rectangles() {
    if (!joined_) join();
    return rects_;
}

double DamageRegion::area() {
    double sum = 0;
    for (const Rectangle& r : rectangles()) sum += areaOf(r);
    return sum;
}

void DamageRegion::join() {
    joined_ = true;
    for (;;) {
        // Join every pair that overlaps or touches, until none does.
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = 0; i < rects_.size(); ++i) {
                for (std::size_t j = i + 1; j < rects_.size();) {
                    if (meet(rects_[i], rects_[j])) {
                        rects_[i] = rects_[i].united(rects_[j]);
                        rects_[j] = rects_.back();
                        rects_.pop_back();
                        changed = true;
                    } else {
                        ++j;
                    }
                }
            }
        }
        if (rects_.size() <= kMaxRectangles) return;
        // Too many passes: join the pair whose joint rectangle adds the fewest pixels.
        std::size_t bi = 0, bj = 1;
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                double waste =
                    areaOf(rects_[i].united(rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
                if (waste < least) least = waste, bi = i, bj = j;
            }
        rects_[bi] = rects_[bi].united(rects_[bj]);
        rects_[bj] = rects_.back();
        rects_.pop_back();
    }
}

}  // namespace rt
