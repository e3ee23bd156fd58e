#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

// Reads the Wedding layouts "WeddingStage1" to "WeddingStage3".
class WeddingMapData : public AbstractMapData {
public:
    WeddingMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
};

}  // namespace tonvex
