/*
 * Moves an object one step along one axis of the board and decides what stops it. The four
 * direction functions feed afoul(), which asks fixedHitTest() about the cell the leading edge
 * would enter. An open way goes on to freeMove(), which checks the moving obstacles in the game's
 * hitArr. A way blocked for only part of the mover's breadth shifts it sideways towards the
 * opening, and a full block closes the remaining gap or sets hasHit. The code here sets hasHit but
 * does not clear it.
 */
#include "tonvex/gameengine/HitMove.h"

#include <algorithm>
#include <cmath>

#include "tonvex/AbstractObject.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/AbstractBomb.h"
#include "tonvex/commands/map/WaterSlideCommand.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/maps/platform/Tractor.h"
#include "tonvex/maps/platform/WaterSlide.h"

namespace tonvex {

namespace {
constexpr double C = TonvexConst::GRID_WIDTH;
// floor() rather than a plain cast, so a position just before the board's start gives cell -1, not
// 0.
int cellOf(double v) {
    return static_cast<int>(std::floor(v / C));
}
}  // namespace

HitMove::HitMove(const std::shared_ptr<AbstractObject>& mover, std::vector<Kind> passability)
    : fixedHitArr(std::move(passability)),
      mover_(mover),
      width_(mover ? mover->itemWid : 30),
      height_(mover ? mover->itemHei : 30) {}

// These are the kinds that block the mover: fixedHitTest() refuses a cell for what is in the list,
// not for what is missing from it.
std::vector<HitMove::Kind> HitMove::defaultPassability() {
    return {Kind::SlideSwitch, Kind::Bomb, Kind::FixedBox, Kind::TramCar, Kind::BreakableBox};
}

std::vector<HitMove::Kind> HitMove::robotPassability() {
    return {Kind::SlideSwitch, Kind::Bomb,         Kind::FixedBox,
            Kind::TramCar,     Kind::BreakableBox, Kind::BlackHole};
}

bool HitMove::isKind(const AbstractObject* o, Kind k) const {
    if (!o) return false;
    switch (k) {
        case Kind::Bomb:
            return dynamic_cast<const AbstractBomb*>(o) != nullptr;
        case Kind::TramCar:
            return dynamic_cast<const Tractor*>(o) != nullptr;
        case Kind::SlideSwitch:
            return dynamic_cast<const SlideSwitch*>(o) != nullptr;
        case Kind::BlackHole:
            return dynamic_cast<const BlackHole*>(o) != nullptr;
        case Kind::FixedBox:
        case Kind::BreakableBox: {
            auto* box = dynamic_cast<const Box*>(o);
            // isExist tells the two box kinds apart: true matches BreakableBox, false FixedBox.
            return box && box->isExist == (k == Kind::BreakableBox);
        }
    }
    return false;
}

// Returns true when the mover may enter the cell. The order of the tests matters: a box decides
// alone, whatever `ignore` says; then a water slide decides alone for a mover with a robot model.
// A bomb reached after that blocks even when its kind is ignored or unlisted. The listed kinds
// come last, tested on both the object and the floor.
bool HitMove::fixedHitTest(int column, int row, int ignore) const {
    auto mover = mover_.lock();
    auto map = mover ? mover->map() : nullptr;
    if (!map || map->isOutofScene(column, row)) return false;
    auto object = map->getItem(column, row);
    if (auto box = std::dynamic_pointer_cast<Box>(object)) {
        const Kind k = box->isExist ? Kind::BreakableBox : Kind::FixedBox;
        return std::find(fixedHitArr.begin(), fixedHitArr.end(), k) == fixedHitArr.end();
    }
    auto floor = map->getPlatForm(column, row);
    if (auto model = robotModel_.lock()) {
        // A slide refuses a robot only when it heads straight against the slide's direction, and a
        // hovercraft not even then.
        if (auto slide = std::dynamic_pointer_cast<WaterSlide>(floor))
            return model->vehicle == WaterSlideCommand::HOVERCRAFT ||
                   model->robotDirect != WaterSlide::opposite(slide->direction());
    }
    if (std::dynamic_pointer_cast<AbstractBomb>(object)) return false;
    for (Kind k : fixedHitArr) {
        if (ignore == static_cast<int>(k)) continue;
        if (isKind(object.get(), k) || isKind(floor.get(), k)) return false;
    }
    return true;
}

// The comparisons are strict, so boxes that only touch do not cut. A 30-wide mover at x 0, level
// with an object at x 30, does not cut it with vx 0 but does with vx 1.
bool HitMove::cutTest(const AbstractObject& a, const AbstractObject& b, double vx, double vy) {
    return a.xPos() + vx + a.itemWid > b.xPos() && a.xPos() < b.xPos() + b.itemWid &&
           a.yPos() + vy + a.itemHei > b.yPos() && a.yPos() < b.yPos() + b.itemHei;
}

// `s` is signed, negative for left and up: afoul() adds it to the position as it stands.
void HitMove::rightAfoul(double s, int ignore) {
    afoul(s, true, true, ignore);
}
void HitMove::leftAfoul(double s, int ignore) {
    afoul(s, true, false, ignore);
}
void HitMove::downAfoul(double s, int ignore) {
    afoul(s, false, true, ignore);
}
void HitMove::upAfoul(double s, int ignore) {
    afoul(s, false, false, ignore);
}

// Written once for the four directions: `p` is the position along the move, `q` across it, and
// a cell is named (along, across) and turned into (column, row) by `cell`.
void HitMove::afoul(double s, bool horizontal, bool forward, int ignore) {
    auto mover = mover_.lock();
    if (!mover) return;
    auto map = mover->map();
    if (!map) return;
    const double A = horizontal ? width_ : height_;
    const double B = horizontal ? height_ : width_;
    const double p = horizontal ? mover->xPos() : mover->yPos();
    const double q = horizontal ? mover->yPos() : mover->xPos();
    auto setP = [&](double v) { horizontal ? mover->xPos(v) : mover->yPos(v); };
    auto setQ = [&](double v) { horizontal ? mover->yPos(v) : mover->xPos(v); };
    auto passes = [&](int along, int across) {
        return horizontal ? fixedHitTest(along, across, ignore)
                          : fixedHitTest(across, along, ignore);
    };
    const int lead = cellOf(forward ? p + A + s : p + s);
    const int mid = cellOf(p + A / 2);
    // The 1 taken off keeps a far edge that lies exactly on a cell border from counting as part of
    // the next line.
    const int low = cellOf(q), high = cellOf(q + B - 1), line = cellOf(q + B / 2);
    if (lead == mid) return freeMove(s, horizontal, forward);
    const double step = std::abs(s);
    const double carried = horizontal ? mover->transSpeed().y : mover->transSpeed().x;
    if (passes(lead, line)) {
        if (low == line && high == line) return freeMove(s, horizontal, forward);
        if (low == line) {  // reaches into the next line across
            if (passes(lead, high)) return freeMove(s, horizontal, forward);
            // The mover slides off the blocked neighbour instead of advancing. If C were 40, a
            // mover with B 30 at q 15 would stick out by d = 5; steps of 3 take q to 12, then,
            // with d = 2 and nothing carried, to 10, where it fits its line. `carried` is taken
            // off only in that last shift.
            const double d = q + B - high * C;
            setQ(d > step ? q - step : q - d - carried);
            return;
        }
        if (passes(lead, low)) return freeMove(s, horizontal, forward);
        // The mirror case: the mover's near side hangs back into the line before, so q grows until
        // it reaches the start of its own line.
        const double d = line * C - q;
        setQ(d > step ? q + step : q + d - carried);
        return;
    }
    // Closes the gap to a blocker at `near` of length `size` along the move, or reports the hit.
    auto closeGap = [&](double near, double size) {
        // A gap of 2 with a step of 3 moves the mover by 2 and reports nothing; the next such call
        // finds a gap of 0 and sets hasHit.
        const double gap = forward ? near - (p + A) : p - (near + size);
        if (gap > 0)
            setP(gap >= step ? p + s : p + (forward ? gap : -gap));
        else
            hasHit = true;
    };
    const int column = horizontal ? lead : line, row = horizontal ? line : lead;
    if (map->isOutofScene(column, row)) {  // a fixed wall with nothing in it to bump
        closeGap(lead * C, C);
        return;
    }
    if (!map->isEmpty(column, row)) {
        if (auto blocker = map->getItem(column, row))
            closeGap(horizontal ? blocker->xPos() : blocker->yPos(),
                     horizontal ? blocker->itemWid : blocker->itemHei);
        // Called on each refused step into an occupied cell, even while the gap is still being
        // closed.
        if (bump_) bump_(column, row);
        return;
    }
    // There is no object to close up to, so the hit counts at once and the mover stays where it
    // is.
    hasHit = true;
}

// Moving obstacles: the mover stops at one in its way unless it runs the same way.
void HitMove::freeMove(double s, bool horizontal, bool forward) {
    auto mover = mover_.lock();
    auto game = mover ? mover->game() : nullptr;
    auto setP = [&](double v) { horizontal ? mover->xPos(v) : mover->yPos(v); };
    const double p = horizontal ? mover->xPos() : mover->yPos();
    if (!game || game->hitArr.empty()) return setP(p + s);
    const auto obstacles = game->hitArr;  // copied: an obstacle may leave the list
    for (const auto& o : obstacles) {
        if (!o || o.get() == mover.get()) continue;
        // The first obstacle that is cut decides the step; those after it in the list are not
        // looked at.
        if (!cutTest(*mover, *o, horizontal ? s : 0, horizontal ? 0 : s)) continue;
        hasHit = true;
        const double aspect = horizontal ? o->aspect().x : o->aspect().y;
        const bool sameWay = forward ? aspect > 0 : aspect < 0;
        const double size = horizontal ? mover->itemWid : mover->itemHei;
        const double near = horizontal ? o->xPos() : o->yPos();
        const double osize = horizontal ? o->itemWid : o->itemHei;
        const double gap = forward ? near - (p + size) : p - (near + osize);
        // An obstacle with no aspect along this axis also counts as not running the same way. The
        // mover then stays put, without closing the gap.
        if (!sameWay) return;
        if (gap > 0)
            setP(forward ? p + gap : p - gap);
        else if (forward || !horizontal)
            setP(p + s);
        return;
    }
    setP(p + s);
}

}  // namespace tonvex
