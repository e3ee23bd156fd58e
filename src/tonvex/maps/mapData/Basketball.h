#pragma once
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

// The Basketball world: background "BackGround_Basketball", block frames 49 to 72 of "_brick2".
class Basketball : public AbstractMapSet {
public:
    Basketball(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);
};

}  // namespace tonvex
