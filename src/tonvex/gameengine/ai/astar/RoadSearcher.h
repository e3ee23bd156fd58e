#pragma once
#include "tonvex/gameengine/ai/astar/AstartPath.h"

namespace tonvex {

// A path search from a robot's cell.
class RoadSearcher {
public:
    virtual ~RoadSearcher() = default;
    virtual AstartPath findPath(int x, int y) = 0;
};

}  // namespace tonvex
