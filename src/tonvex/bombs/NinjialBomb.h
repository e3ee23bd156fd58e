#pragma once
#include "tonvex/bombs/FlyingBomb.h"

namespace tonvex {

// A ninja star: where it stops it hits what lies in the next cell ahead (no flames, no robots
// there), then its empty container stays 16 frames.
class NinjialBomb : public FlyingBomb {
public:
    static constexpr const char* ART = "ninjialBomb_fire";

    using FlyingBomb::FlyingBomb;

    void setBombMc() override { _bombMc = ART; }
    void blast() override;
    void ended() override;
};

}  // namespace tonvex
