/*
 * Reads a layout symbol cell by cell and turns each marker into builder values or hazards.
 * readMarker handles walls, boxes and centre blocks itself, then offers the marker to waterPark,
 * raceCourse and ownMarker in turn. Slides, rails and gates depend on pieces that may lie anywhere
 * on the board, so they are queued during the scan and made by buildSlides and buildCourse after
 * it. Those two also empty the queues, so the next read starts with none.
 */
#include "tonvex/maps/mapData/AbstractMapData.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "quillet/utils/Attach.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"
#include "runtime/utils/Random.h"
#include "tonvex/AbstractObject.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/platform/BlackHole.h"
#include "tonvex/maps/platform/CheckPoint.h"
#include "tonvex/maps/platform/JumpTable.h"
#include "tonvex/maps/platform/Rail.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/maps/platform/Tractor.h"
#include "tonvex/maps/platform/WaterSlide.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// A whole number written in decimal digits only; -1 otherwise.
int wholeNumber(const std::string& text) {
    // Six digits at most keep the value within 999999, so the sum cannot overflow an int. Signs,
    // letters and empty text give -1, which callers use as the mark of a malformed part.
    if (text.empty() || text.size() > 6) return -1;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

// "fixedProp_r" gives "r" and "rail_0_2" gives "0"; a marker without an underscore gives empty
// text.
std::string AbstractMapData::secondPart(const std::string& marker) {
    const auto first = marker.find('_');
    if (first == std::string::npos) return {};
    const auto next = marker.find('_', first + 1);
    return marker.substr(first + 1,
                         next == std::string::npos ? std::string::npos : next - first - 1);
}

AbstractMapData::AbstractMapData(const std::shared_ptr<MapMaster>& builder,
                                 const std::shared_ptr<Game>& run,
                                 std::array<std::string, 3> layoutSymbols)
    : builder_(builder), run_(run) {
    // Each function captures this object, so a Layout obtained from data() or layouts() must not
    // be called once the reader is destroyed.
    for (auto& symbol : layoutSymbols)
        layouts_.push_back([this, symbol = std::move(symbol)] { readLayout(symbol); });
}

AbstractMapData::~AbstractMapData() = default;

AbstractMapData::Layout AbstractMapData::data() {
    const auto index = static_cast<std::size_t>(std::floor(rt::random() * 3));
    return layouts_[std::min<std::size_t>(index, layouts_.size() - 1)];
}

void AbstractMapData::readLayout(const std::string& symbol) {
    layoutSymbol_ = symbol;
    auto layout = quillet::Attach::getSprite(symbol);
    auto grid = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        layout->getChildByName("editorGridMc"));
    if (!grid) throw std::runtime_error(symbol + " has no editorGridMc");
    // Drawn once per read, so the random walls that do not turn into variant 1 all look alike
    // within one layout.
    const int wallVariant = drawWallVariant();
    for (int x = 0; x < TonvexConst::MAP_WIDTH; ++x) {
        for (int y = 0; y < TonvexConst::MAP_HEIGHT; ++y) {
            const std::string cellName = "grad_" + std::to_string(x) + "_" + std::to_string(y);
            auto cell = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                grid->getChildByName(cellName));
            // Every cell must carry a marker, even an empty one; a missing cell or a cell without
            // children ends the read with an exception.
            if (!cell || cell->numChildren() == 0)
                throw std::runtime_error(symbol + " has no marker on " + cellName);
            readMarker(x, y, cell->getChildAt(cell->numChildren() - 1)->name(), wallVariant);
        }
    }
    // Only now are all switches and course pieces known: a slide in column 2 may belong to a
    // switch in column 9, which is scanned later.
    buildSlides();
    buildCourse();
}

void AbstractMapData::readMarker(int x, int y, const std::string& marker, int wallVariant) {
    auto b = builder();
    if (!b) return;
    const std::string part = secondPart(marker);
    // "unfixedProp" contains the text "fixedProp", so without the second test boxes would be read
    // as walls.
    if (contains(marker, "fixedProp") && !contains(marker, "unfixedProp")) {
        if (part == "r") {
            // The wall is certain; about 40% of these cells take variant 1 and the others the
            // variant of this read.
            b->setFixedProb(x, y, 1, rt::random() >= 0.6 ? 1 : wallVariant);
        } else {
            // A variant the world has no picture for stands as one of its walls, drawn.
            const int n = wholeNumber(part);
            b->setFixedProb(x, y, 1, n >= 1 && n <= b->fixedPropNum ? n : -1);
        }
    } else if (contains(marker, "unfixedProp")) {
        // A box stands here with chance 0.6. Any other second part sets nothing on the cell.
        if (part == "r") b->setUnfixedProb(x, y, 0.6);
    } else if (marker == "centerProp") {
        centerProp(x, y);
    } else if (marker == "holdProp") {
        // Stores a hidden blocker, since setMidBox is left at its default of not visible.
        b->setMidBox(x, y);
    } else if (!waterPark(x, y, marker) && !raceCourse(x, y, marker) && !ownMarker(x, y, marker)) {
        b->setNull(x, y, 1);
    }
}

namespace {

// Empty pieces are kept and the result has at least one entry, so callers may read p[0] unchecked.
// "rail_0_2_tramcar" gives four parts.
std::vector<std::string> parts(const std::string& marker) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = marker.find('_', from);
        out.push_back(marker.substr(from, at == std::string::npos ? at : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

std::string directionOf(const std::string& word) {
    if (word == "left") return Direction::LEFT;
    if (word == "up") return Direction::UP;
    if (word == "right") return Direction::RIGHT;
    if (word == "down") return Direction::DOWN;
    // Empty text marks an unknown word; waterPark tests for it before it accepts a marker.
    return {};
}

}  // namespace

bool AbstractMapData::waterPark(int x, int y, const std::string& marker) {
    auto game = run();
    const auto p = parts(marker);
    if (!game) return false;
    if (p[0] == "blackHole") {
        keep(BlackHole::create(game, x, y));
    } else if (p[0] == "slideSwitch" && p.size() == 2) {
        auto lever = SlideSwitch::create(game, x, y);
        // The lever is made at once but also remembered under its group name, which buildSlides
        // compares as plain text.
        switches_.emplace_back(p[1], lever);
        keep(lever);
    } else if (p[0] == "jumpTable" && p.size() == 2 && !directionOf(p[1]).empty()) {
        keep(JumpTable::create(game, x, y, directionOf(p[1])));
    } else if (p[0] == "waterSlide" && p.size() == 4 && !directionOf(p[2]).empty()) {
        const int art = wholeNumber(p[1]);
        if (art < WaterSlide::FIRST_ART || art > WaterSlide::LAST_ART) {
            quillet::Trace("||error||", "water slide marker without an art number", marker, x, y);
            return false;
        }
        slides_.push_back({x, y, art, directionOf(p[2]), p[3]});
    } else {
        return false;
    }
    return true;
}

// Gives each queued slide the levers whose group equals its own; a slide without a matching switch
// gets an empty list. If the run is gone, nothing is made, yet both queues are still cleared.
void AbstractMapData::buildSlides() {
    auto game = run();
    for (const PendingSlide& s : slides_) {
        if (!game) break;
        std::vector<std::shared_ptr<SlideSwitch>> levers;
        for (const auto& [group, lever] : switches_)
            if (group == s.group) levers.push_back(lever);
        keep(WaterSlide::create(game, s.x, s.y, std::move(levers), s.direction, s.art));
    }
    slides_.clear();
    switches_.clear();
}

bool AbstractMapData::raceCourse(int x, int y, const std::string& marker) {
    const auto p = parts(marker);
    if (p[0] == "rail" && (p.size() == 3 || p.size() == 4)) {
        const int order = wholeNumber(p[1]), kind = wholeNumber(p[2]);
        const bool cart = p.size() == 4 && p[3] == "tramcar";
        // The cart suffix is accepted only on order 0: "rail_0_2_tramcar" passes, while
        // "rail_3_2_tramcar" is traced and refused.
        if (order < 0 || kind < 0 || (p.size() == 4 && (!cart || order != 0))) {
            quillet::Trace("||error||", "rail marker without an order and a kind", marker, x, y);
            return false;
        }
        rails_.push_back({order, x, y, kind});
        cart_ = cart_ || cart;
    } else if (p[0] == "checkPoint" && p.size() == 2 && wholeNumber(p[1]) >= 0) {
        // Gates share the record type of the rails but have no kind, so that field is just filled
        // with 0.
        gates_.push_back({wholeNumber(p[1]), x, y, 0});
    } else {
        return false;
    }
    return true;
}

void AbstractMapData::buildCourse() {
    auto game = run();
    const auto byOrder = [](const PendingPiece& a, const PendingPiece& b) {
        return a.order < b.order;
    };
    // A stable sort keeps pieces of equal order in scan order, by column and then by row, so a
    // layout with repeated numbers gives the same course on every read.
    std::stable_sort(rails_.begin(), rails_.end(), byOrder);
    std::stable_sort(gates_.begin(), gates_.end(), byOrder);
    if (game) {
        for (const PendingPiece& r : rails_) keep(Rail::create(game, r.x, r.y, r.kind));
        if (cart_) {
            // The cart comes after all the rails, and creation may yield null, in which case no
            // cart is kept.
            if (auto cart = Tractor::create(game)) keep(cart);
        }
        // Per racer, the chain of its check points over the gates; the board lists the bases,
        // each trying the racers' check points on its cell.
        std::array<std::vector<std::shared_ptr<CheckPoint>>, CheckPoint::RACERS> chains;
        for (const PendingPiece& g : gates_) {
            auto base = CheckPoint::create(game, g.x, g.y);
            keep(base);
            for (int owner = 0; owner < CheckPoint::RACERS; ++owner) {
                auto point = CheckPoint::create(game, g.x, g.y, nullptr, owner);
                base->checkPointArr.push_back(point);
                chains[static_cast<std::size_t>(owner)].push_back(point);
                racers_.push_back(point);
                keep(point);
            }
            if (game->map) game->map->setCheckPoint(base);
        }
        for (const auto& chain : chains) {
            for (std::size_t i = 0; i < chain.size(); ++i) {
                // The remainder closes the loop: with three gates the links run 0 to 1, 1 to 2 and
                // 2 to 0, and a lone gate leads to itself. Only the first point of each chain
                // stays shown.
                chain[i]->nextCheckPoint(chain[(i + 1) % chain.size()]);
                if (i > 0) chain[i]->hide();
            }
        }
    }
    rails_.clear();
    gates_.clear();
    cart_ = false;
}

void AbstractMapData::centerProp(int x, int y) {
    if (auto b = builder()) b->setMidBox(x, y, true);
}

bool AbstractMapData::ownMarker(int, int, const std::string&) {
    return false;
}

void AbstractMapData::dispose() {
    // The points of a chain refer to one another in a ring, so the links are cut while racers_
    // still reaches every point. Clearing the lists first would lose the way to them.
    for (const auto& point : racers_) point->nextCheckPoint(nullptr);
    racers_.clear();
    hazards_.clear();
    builder_.reset();
    run_.reset();
}

}  // namespace tonvex
