#pragma once
#include <array>
#include <memory>
#include <vector>

#include "tonvex/CellPos.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/ai/astar/RoadSearcher.h"

namespace tonvex {

class AbstractRobot;
class FSMAIControl;
class Map;
class Node;

// Best-first search over the board's path nodes. The estimate of a cell is (steps to the cell
// it is reached from + its distance to the goal) times its cost factor, so the cost of a path
// grows with the square of its length and bomb lines weigh fifty-fold. The goal counts as
// reached when it is first generated; blocked cells are never entered, but the start is always
// left, so a robot on its own bomb finds its way off it.
class SerchRoad : public RoadSearcher {
public:
    // The brain owns the search; it is kept only as a plain back-reference.
    SerchRoad(const std::shared_ptr<AbstractRobot>& robot, FSMAIControl* brain);

    // From the robot's current cell on its board.
    AstartPath findPath(int x, int y) override;
    // Between two cells of a board.
    AstartPath findPath(const Map& map, CellPos from, CellPos to);
    // The search itself; true when the goal was reached (its parent chain is the path).
    bool startSerch(Node& start, Node& goal);

    FSMAIControl* brain() const { return brain_; }

private:
    static constexpr int W = TonvexConst::MAP_WIDTH;
    static constexpr int H = TonvexConst::MAP_HEIGHT;
    static constexpr int COUNT = W * H;
    struct Open {
        int estimate;
        int order;  // first insertion: ties go to the node that came first
        int index;
    };

    bool bindNodes(const Map& map);
    Node* nodeAt(int x, int y) const;
    // Gives the node the reset bookkeeping of this search when it has not been touched yet.
    void touch(Node& node) const;
    static int indexOf(const Node& node);

    std::weak_ptr<AbstractRobot> robot_;
    FSMAIControl* brain_;
    const Map* boundMap_ = nullptr;
    std::array<Node*, COUNT> nodes_{};
    // The open list: membership and insertion order per cell, and a heap that yields the
    // lowest estimate first (entries made stale by a cheaper re-parenting are skipped).
    std::array<bool, COUNT> inOpen_{};
    std::array<int, COUNT> order_{};
    std::vector<Open> heap_;
    // The nodes belong to the board and every brain's search uses them, so the mark of a
    // search comes from one counter for all searches: a mark of this search can never be a
    // mark that another search left on a node (whose stale parents could make a loop).
    static inline unsigned lastMark_ = 0;
    unsigned mark_ = 0;
};

}  // namespace tonvex
