#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Restaurant world: background "BackGround_Restaurant", block frames 121 to 144 of "_brick2".
class Restaurant : public AbstractMapSet {
public:
    Restaurant(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
