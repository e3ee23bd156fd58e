#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Egypt world: background "BackGround_Egypt", block frames 97 to 120 of "_brick2".
class Egypt : public AbstractMapSet {
public:
    Egypt(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
