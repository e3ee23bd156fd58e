#pragma once
#include <string>

#include "tonvex/CellPos.h"
#include "tonvex/utils/Direction.h"

namespace tonvex {

// The one-cell step of a facing: (0, -1) up, (0, 1) down, (-1, 0) left, (1, 0) right.
class FacingStep {
public:
    static CellPos of(const std::string& facing) {
        if (facing == Direction::UP) return {0, -1};
        if (facing == Direction::DOWN) return {0, 1};
        if (facing == Direction::LEFT) return {-1, 0};
        return {1, 0};
    }
    // The art frame of a shot flying along the facing: 1 right, 2 up, 3 left, 4 down.
    static int shotFrame(const std::string& facing) {
        if (facing == Direction::UP) return 2;
        if (facing == Direction::LEFT) return 3;
        if (facing == Direction::DOWN) return 4;
        return 1;
    }

    FacingStep() = delete;
};

}  // namespace tonvex
