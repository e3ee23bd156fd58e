#pragma once
#include "tonvex/bombs/FlyingBomb.h"

namespace tonvex {

// A rocket: where it stops it goes off in the cross blast of a power-1 bomb, flames included,
// which can hit its shooter too.
class LauncherBomb : public FlyingBomb {
public:
    static constexpr const char* ART = "launcherBomb";

    using FlyingBomb::FlyingBomb;

    void setBombMc() override { _bombMc = ART; }
};

}  // namespace tonvex
