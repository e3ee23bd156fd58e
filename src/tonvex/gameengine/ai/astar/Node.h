#pragma once
#include <memory>
#include <string>

namespace tonvex {

// The path-search node of one board cell, kept by the board beside its cells.
class Node {
public:
    Node(int x, int y) : xGrid(x), yGrid(y) {}

    int xGrid;
    int yGrid;
    // The search does not enter the cell.
    bool isBlock = false;
    // Factor on the search's estimate for the cell (50 where a lying bomb's blast will reach).
    double costMultiplier = 1;
    // The only direction the search may leave the cell by; empty for any.
    std::string walkDirection;

    // Bookkeeping of a search, reset on every node when a search starts.
    std::weak_ptr<Node> parentNode;
    int lengthToStartPosition = 0;
    int estimatePrice = 0;
    bool isCheck = true;
    bool isFirstViewed = false;
    std::string direction;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace tonvex
