#pragma once

namespace tonvex {

// Facings: robot turn event types, art-name suffixes and one-way exits of path nodes.
class Direction {
public:
    static constexpr const char* UP = "_Up";
    static constexpr const char* LEFT = "_Left";
    static constexpr const char* RIGHT = "_Right";
    static constexpr const char* DOWN = "_Down";
    static constexpr const char* VERTICAL = "_Vertical";
    static constexpr const char* horizontal = "_Horizontal";

    Direction() = delete;
};

}  // namespace tonvex
