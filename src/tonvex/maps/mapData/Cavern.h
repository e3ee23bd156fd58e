#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Cavern world: background "BackGround_Cavern", block frames 73 to 96 of "_brick2".
class Cavern : public AbstractMapSet {
public:
    Cavern(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
