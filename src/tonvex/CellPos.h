#pragma once

namespace tonvex {

// A board cell: column, then row.
struct CellPos {
    int x = 0;
    int y = 0;
    bool operator==(const CellPos&) const = default;
};

}  // namespace tonvex
