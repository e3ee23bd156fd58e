#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Mysterious world: background "BackGround_Mysterious", block frames 1 to 24 of "_brick2".
class Mysterious : public AbstractMapSet {
public:
    Mysterious(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
