#pragma once
#include <memory>

namespace tonvex {

class Game;

// The strike of a hazard with no owner (lava vent, biting plant) on one cell: the first of
// breakable box, bomb, item and slide switch that stands there is broken, set off, destroyed or
// turned; then every robot registered there that can be hit gets the hit rule. An off-board cell
// holds nothing to strike.
class StageHazard {
public:
    static void strikeCell(const std::shared_ptr<Game>& run, int x, int y);

    StageHazard() = delete;
};

}  // namespace tonvex
