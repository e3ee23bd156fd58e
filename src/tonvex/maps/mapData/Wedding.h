#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Wedding world: background "BackGround_Wedding", block frames 25 to 48 of "_brick2".
class Wedding : public AbstractMapSet {
public:
    Wedding(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
