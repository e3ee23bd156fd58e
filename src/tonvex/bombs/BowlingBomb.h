#pragma once
#include "tonvex/bombs/FlyingBomb.h"

namespace tonvex {

// A bowling ball: rolls along its thrower's facing through robots, hitting what lies in and
// who stands in every cell it passes (its thrower only once a jump table has turned it), until
// it runs into an obstacle; there it hits what lies in the next cell ahead, robots not, and
// its empty container stays 16 frames.
class BowlingBomb : public FlyingBomb {
public:
    static constexpr const char* ART = "BowlingBomb_fire";

    using FlyingBomb::FlyingBomb;

    void setBombMc() override { _bombMc = ART; }
    void blastMode() override;
    void blast() override { blastAhead(); }
    void ended() override { fadeEnded(); }

private:
    void roll();
};

}  // namespace tonvex
