/*
 * Finds a path between two board cells by expanding the open cell with the lowest estimate until
 * the goal is generated. findPath binds the board's nodes to a flat array, runs startSerch and
 * then walks the parent links back from the goal. The search state lives partly in the shared
 * nodes, where a mark tells which search wrote it, and partly in this object's open list, so a
 * path must be read out before another search runs on the same board.
 */
#include "tonvex/gameengine/ai/astar/SerchRoad.h"

#include <algorithm>
#include <cstdlib>

#include "tonvex/gameengine/ai/astar/Node.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

namespace {

// The order of the table matters: it sets the insertion order, which decides between cells of
// equal estimate.
struct Step {
    int dx, dy;
    const char* direction;
};
// Neighbours in the order up, down, left, right.
constexpr Step STEPS[] = {{0, -1, Direction::UP},
                          {0, 1, Direction::DOWN},
                          {-1, 0, Direction::LEFT},
                          {1, 0, Direction::RIGHT}};

}  // namespace

SerchRoad::SerchRoad(const std::shared_ptr<AbstractRobot>& robot, FSMAIControl* brain)
    : robot_(robot), brain_(brain) {
    // A cell is expanded at most once and pushes at most four entries, so the heap never outgrows
    // this.
    heap_.reserve(4 * COUNT);
}

AstartPath SerchRoad::findPath(int x, int y) {
    auto robot = robot_.lock();
    if (!robot || !robot->view) return {};
    auto map = robot->map();
    if (!map) return {};
    return findPath(*map, {robot->view->xGrid(), robot->view->yGrid()}, {x, y});
}

AstartPath SerchRoad::findPath(const Map& map, CellPos from, CellPos to) {
    AstartPath result;
    if (!bindNodes(map)) return result;
    Node* start = nodeAt(from.x, from.y);
    Node* goal = nodeAt(to.x, to.y);
    if (!start || !goal) return result;
    if (start == goal) {
        result.cost = 0;
        result.pathArray.push_back(from);
        return result;
    }
    if (!startSerch(*start, *goal)) return result;
    int cost = 0;
    // The start and the goal keep estimate 0, so only the cells between them count. On a clear
    // straight line from (0,0) to (3,0), cells (1,0) and (2,0) weigh 2 each and the cost is 4. An
    // adjacent goal costs 0, just like the robot's own cell; only the path length tells them
    // apart.
    for (Node* n = goal; n; n = n->parentNode) {
        cost += n->estimatePrice;
        result.pathArray.push_back({n->xGrid, n->yGrid});
    }
    std::reverse(result.pathArray.begin(), result.pathArray.end());
    result.cost = cost;
    return result;
}

bool SerchRoad::bindNodes(const Map& map) {
    if (map.nodes.size() != static_cast<std::size_t>(W)) return false;
    // A board keeps its nodes for its whole life; a new board (or the same address reused)
    // shows in its first node.
    if (boundMap_ == &map && nodes_[0] == map.nodes[0][0].get()) return true;
    for (int x = 0; x < W; ++x) {
        if (map.nodes[static_cast<std::size_t>(x)].size() != static_cast<std::size_t>(H))
            return false;
        for (int y = 0; y < H; ++y)
            nodes_[static_cast<std::size_t>(x) * H + static_cast<std::size_t>(y)] =
                map.nodes[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
    }
    boundMap_ = &map;
    return true;
}

Node* SerchRoad::nodeAt(int x, int y) const {
    if (Map::isOutofScene(x, y)) return nullptr;
    return nodes_[static_cast<std::size_t>(x) * H + static_cast<std::size_t>(y)];
}

int SerchRoad::indexOf(const Node& node) {
    return node.xGrid * H + node.yGrid;
}

// Must run before any bookkeeping of a node is read, or values of an earlier search would leak in.
// isCheck true means the cell is not yet expanded.
void SerchRoad::touch(Node& node) const {
    if (node.serchMark == mark_) return;
    node.serchMark = mark_;
    node.parentNode = nullptr;
    node.lengthToStartPosition = 0;
    node.estimatePrice = 0;
    node.isCheck = true;
    node.isFirstViewed = false;
}

bool SerchRoad::startSerch(Node& start, Node& goal) {
    if (++lastMark_ == 0) {
        // After a wrap-around old marks could look current: reset every node for real.
        for (Node* n : nodes_)
            if (n) n->serchMark = 0;
        // Mark 0 is left to nodes that no search has touched, so no search may use it.
        lastMark_ = 1;
    }
    mark_ = lastMark_;
    inOpen_.fill(false);
    heap_.clear();
    // The standard heap keeps its greatest element on top, so the comparison is reversed to bring
    // up the lowest estimate.
    const auto later = [](const Open& a, const Open& b) {
        return a.estimate != b.estimate ? a.estimate > b.estimate : a.order > b.order;
    };
    int inserted = 0;
    // Counts the start, which is expanded directly and never enters the heap.
    int openCount = 1;
    touch(start);
    touch(goal);
    inOpen_[static_cast<std::size_t>(indexOf(start))] = true;
    order_[static_cast<std::size_t>(indexOf(start))] = inserted++;

    Node* current = &start;
    for (;;) {
        current->isCheck = false;
        inOpen_[static_cast<std::size_t>(indexOf(*current))] = false;
        --openCount;
        const int g = current->lengthToStartPosition;
        const bool oneWay = !current->walkDirection.empty();
        for (const Step& s : STEPS) {
            Node* next = nodeAt(current->xGrid + s.dx, current->yGrid + s.dy);
            if (!next || (oneWay && current->walkDirection != s.direction)) continue;
            touch(*next);
            // This test precedes the goal test, so a blocked goal is never reached and the search
            // ends only when the open cells run out.
            if (next->isBlock || !next->isCheck) continue;
            if (next == &goal) {
                goal.parentNode = current;
                return true;
            }
            // The factor scales the whole sum and the result is cut to an integer: with g = 1, a
            // distance of 1 and a factor of 50, the estimate is 100 instead of 2.
            const int estimate = static_cast<int>(
                (g + std::abs(next->xGrid - goal.xGrid) + std::abs(next->yGrid - goal.yGrid)) *
                next->costMultiplier);
            const auto i = static_cast<std::size_t>(indexOf(*next));
            if (inOpen_[i]) {
                // An open cell changes parent only for a strictly lower estimate. It keeps its
                // first insertion order, and its old heap entry stays behind as stale.
                if (next->estimatePrice <= estimate) continue;
            } else {
                inOpen_[i] = true;
                order_[i] = inserted++;
                ++openCount;
            }
            next->parentNode = current;
            next->lengthToStartPosition = g + 1;
            next->estimatePrice = estimate;
            heap_.push_back({estimate, order_[i], static_cast<int>(i)});
            std::push_heap(heap_.begin(), heap_.end(), later);
        }
        // The heap may still hold stale entries, so the count decides. While it is above zero a
        // live entry exists, and the loop below cannot run the heap empty.
        if (openCount == 0) return false;
        for (;;) {
            std::pop_heap(heap_.begin(), heap_.end(), later);
            const Open top = heap_.back();
            heap_.pop_back();
            Node* n = nodes_[static_cast<std::size_t>(top.index)];
            // An entry is live only if its cell is still open and its estimate is the latest one;
            // otherwise the cell was expanded or found a cheaper parent.
            if (inOpen_[static_cast<std::size_t>(top.index)] && n->estimatePrice == top.estimate) {
                current = n;
                break;
            }
        }
    }
}

}  // namespace tonvex
