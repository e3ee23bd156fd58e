/*
 * Draws a one-cell target marker in code and wraps it in a single-frame clip. Each marker is a new
 * clip, but all of them play one shared timeline, whose factory calls `drawMark` for the picture.
 */
#include "art/symbols/AimMarker.h"

#include "art/style/Palette.h"
#include "art/style/Style.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timeline.h"

namespace art {

namespace {

constexpr Palette::Rgb RETICLE = 0xff4b3e;

std::shared_ptr<rt::DisplayObject> drawMark() {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics();
    // The centre, 15 for a cell of 30; the reticle is laid out around it.
    const double c = AimMarker::CELL / 2;

    // A light wash over the cell so the target reads on any floor.
    g.beginFill(Palette::WHITE, 0.22);
    g.drawRoundRect(2, 2, AimMarker::CELL - 4, AimMarker::CELL - 4, 8);
    g.endFill();

    // Corner brackets.
    const double lo = 2.5, hi = AimMarker::CELL - 2.5, arm = 6;
    // Corner to corner the brackets span 2.5 to 27.5, so the strokes keep clear of the cell's
    // edge.
    Style::stroke(g, {{lo, lo + arm}, {lo, lo}, {lo + arm, lo}}, 2, RETICLE);
    Style::stroke(g, {{hi - arm, lo}, {hi, lo}, {hi, lo + arm}}, 2, RETICLE);
    Style::stroke(g, {{hi, hi - arm}, {hi, hi}, {hi - arm, hi}}, 2, RETICLE);
    Style::stroke(g, {{lo + arm, hi}, {lo, hi}, {lo, hi - arm}}, 2, RETICLE);

    // The reticle: ring, ticks across it, centre dot.
    Style::ring(g, c, c, 9.5, 3, RETICLE);
    // Ticks run from 6.5 to 12 off centre, crossing the ring's radius of 9.5, and are drawn after
    // it to lie on top.
    Style::stroke(g, {{c, c - 12}, {c, c - 6.5}}, 1.8, RETICLE);
    Style::stroke(g, {{c, c + 6.5}, {c, c + 12}}, 1.8, RETICLE);
    Style::stroke(g, {{c - 12, c}, {c - 6.5, c}}, 1.8, RETICLE);
    Style::stroke(g, {{c + 6.5, c}, {c + 12, c}}, 1.8, RETICLE);
    Style::ball(g, c, c, 2.4, RETICLE);
    return shape;
}

std::shared_ptr<const rt::Timeline> timeline() {
    static const auto t = [] {
        auto tl = std::make_shared<rt::Timeline>(1);
        tl->place(1, {"mark", rt::ChildFactory(rt::ChildFactory::Fn(drawMark)), 1, {}, {}});
        // Made const, since every marker shares it.
        return std::shared_ptr<const rt::Timeline>(tl);
    }();
    return t;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> AimMarker::make() {
    return std::make_shared<rt::MovieClip>(timeline());
}

}  // namespace art
