/*
 * Turns the chances and codes stored on the board into blocks, one row per timer tick. The set-up
 * calls write their values into the Map, so they must come before creatBoxs, which builds row 0
 * immediately. Each later tick runs buildRow, which asks blockFor for a frame and creates a Box
 * unless the frame is 0. The tick after the last row places the shields, stops the timer and
 * reports to the run. Run and board are held weakly, so once they are gone the calls do nothing,
 * except setBoxVis, which throws.
 */
#include "tonvex/maps/MapMaster.h"

#include <cmath>
#include <stdexcept>

#include "runtime/events/TimerEvent.h"
#include "runtime/utils/Random.h"
#include "runtime/utils/Timer.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/gamemode/Difficulty.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

namespace {

constexpr int SHOWN_CENTRE = 3;
constexpr int HIDDEN_BLOCKER = 2;

double modePropProb(const std::string& mode) {
    using G = GameModeConst;
    const char* attribute = mode == G::ARCADE_MODE     ? "ARCADE_MODE"
                            : mode == G::KILL_MODE     ? "KILL_MODE"
                            : mode == G::COLLECT_MODE  ? "COLLECT_MODE"
                            : mode == G::PAINTING_MODE ? "PAINTING_MODE"
                                                       : nullptr;
    return attribute ? XmlManager::number("propProp", attribute) : MapMaster::DEFAULT_PROP_PROB;
}

// Slice k of [0, 1) cut into n equal slices gives base + k.
int drawFrame(int base, int n) {
    // The result 0 is the frame buildRow takes as an empty cell. Otherwise, with base 5 and n 4, a
    // draw of 0.6 gives floor(2.4) = 2 and so frame 7.
    if (n <= 0) return 0;
    const int k = static_cast<int>(std::floor(rt::random() * n));
    return base + std::min(k, n - 1);
}

}  // namespace

// The board is taken from the run here and not looked up again, so the run must already have its
// map when the builder is made.
MapMaster::MapMaster(const std::shared_ptr<Game>& run)
    : propProb(modePropProb(GameModel::gameMode())), run_(run), map_(run ? run->map : nullptr) {}

MapMaster::~MapMaster() {
    stopTimer();
}

void MapMaster::setNull(int x, int y, double p) {
    if (auto m = map_.lock()) m->setNull(x, y, p);
}

void MapMaster::setFixedProb(int x, int y, double p, int variant) {
    if (auto m = map_.lock()) {
        m->setFixedBox(x, y, p);
        m->setFixedBoxMc(x, y, variant);
    }
}

void MapMaster::setUnfixedProb(int x, int y, double p, int area) {
    if (auto m = map_.lock()) {
        m->setUnfixedBox(x, y, p);
        m->setArea(x, y, area);
    }
}

void MapMaster::setMidBox(int x, int y, bool visible) {
    if (auto m = map_.lock()) {
        // blockFor tests the centre code before any chance, so the 1 stored here does not keep the
        // centre block away.
        m->setNull(x, y, 1);
        m->setMidBox(x, y, visible ? SHOWN_CENTRE : HIDDEN_BLOCKER);
    }
}

void MapMaster::creatBoxs() {
    stopTimer();
    row_ = 0;
    buildRow(row_++);
    timer_ = std::make_shared<rt::Timer>(BUILD_DELAY_MS);
    timer_->addEventListener(rt::TimerEvent::TIMER, this, &MapMaster::onTimer);
    timer_->start();
}

void MapMaster::onTimer(rt::Event&) {
    // Keeps this object alive to the end of the handler, even if mapLoadComplete drops the last
    // outside reference to it.
    auto hold = strongRef();
    if (row_ < TonvexConst::MAP_HEIGHT) {
        buildRow(row_++);
        return;
    }
    putStartShields();
    row_ = 0;
    // The timer goes before the callback, so building() is already false when the run hears that
    // the map is complete.
    stopTimer();
    if (auto run = run_.lock()) run->mapLoadComplete();
}

void MapMaster::putStartShields() {
    auto run = run_.lock();
    if (!run || run->gameMode != GameModeConst::ARCADE_MODE || run->gameDiff != Difficulty::EASY)
        return;
    const auto& cells = TonvexConst::ROBOT_ARCADE_POSITION;
    for (int i = 0; i < run->playerCount && i < static_cast<int>(cells.size()); ++i)
        AbstractItem::create("ShieldProp", run, cells[i].x, cells[i].y);
}

void MapMaster::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(rt::TimerEvent::TIMER, this, &MapMaster::onTimer);
    timer_.reset();
}

MapMaster::Block MapMaster::blockFor(int x, int y) const {
    auto m = map_.lock();
    if (!m) return {};
    const int centre = m->getMidBox(x, y);
    // Centre blocks take one set frame, 24 when beginNum is 1, and cannot be broken.
    if (centre == SHOWN_CENTRE || centre == HIDDEN_BLOCKER) return {beginNum + 23, false};
    const double n = m->getNull(x, y), f = m->getFixedBox(x, y), u = m->getUnfixedBox(x, y);
    // One draw decides between empty, wall and box. With n = 0, f = 0 and u = 0.6, a draw of 0.45
    // gives a box and 0.8 leaves the cell empty.
    const double r = rt::random();
    if (n < r && r < n + f) {
        const int variant = m->getFixedBoxMc(x, y);
        // Variants count from 1, so beginNum 1 and variant 3 give frame 3; -1 draws among all
        // fixedPropNum walls.
        return {variant != -1 ? beginNum - 1 + variant : drawFrame(beginNum, fixedPropNum), false};
    }
    if (n + f < r && r < n + f + u) {
        const int area = m->getArea(x, y);
        if (mapName == GameModeConst::CITY_STAGE || area == -1)
            return {drawFrame(beginNum + fixedPropNum, unfixedPropNum), true};
        // Each area owns two neighbouring frames: with beginNum 1, area 2 draws 6 or 7. An area
        // outside 1 to 4, other than -1, leaves the cell empty.
        if (area >= 1 && area <= 4) return {drawFrame(beginNum + 2 * area + 1, 2), true};
    }
    return {};
}

void MapMaster::buildRow(int y) {
    auto run = run_.lock();
    auto m = map_.lock();
    if (!run || !m) return;
    for (int x = 0; x < TonvexConst::MAP_WIDTH; ++x) {
        const Block block = blockFor(x, y);
        if (block.frame == 0) continue;
        auto box = Box::create(run, block.frame, x, y);
        box->xGrid(x);
        box->yGrid(y);
        box->isExist = block.breakable;
        // setBoxVis finds the box through the board and throws if there is none, so this must
        // follow Box::create.
        if (m->getMidBox(x, y) == HIDDEN_BLOCKER) setBoxVis(x, y, false);
    }
}

void MapMaster::setBoxVis(int x, int y, bool visible) {
    auto m = map_.lock();
    auto box = m ? m->getBox(x, y) : nullptr;
    if (!box)
        throw std::runtime_error("no block on cell " + std::to_string(x) + ", " +
                                 std::to_string(y));
    box->setVisible(visible);
}

void MapMaster::dispose() {
    stopTimer();
    run_.reset();
    map_.reset();
}

}  // namespace tonvex
