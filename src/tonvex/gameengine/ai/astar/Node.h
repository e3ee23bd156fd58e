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

    // Bookkeeping of a search. Every search starts from the reset values on every node; the
    // search resets a node lazily, when it first touches it (serchMark tells whose values these
    // are), so a search that ends early does not pay for the whole board.
    Node* parentNode = nullptr;  // a node of the same board
    int lengthToStartPosition = 0;
    int estimatePrice = 0;
    bool isCheck = true;
    bool isFirstViewed = false;
    std::string direction;
    unsigned serchMark = 0;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace tonvex
