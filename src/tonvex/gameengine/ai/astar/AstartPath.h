#pragma once
#include <vector>

#include "tonvex/CellPos.h"

namespace tonvex {

// The answer of a path search: no path (cost -1, no cells), or the cells from the robot's own
// cell to the goal with the path's cost.
class AstartPath {
public:
    int cost = -1;
    std::vector<CellPos> pathArray;
};

}  // namespace tonvex
