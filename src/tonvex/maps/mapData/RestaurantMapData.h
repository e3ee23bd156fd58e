#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

// Reads the Restaurant layouts "RestaurantStage1" to "RestaurantStage3".
class RestaurantMapData : public AbstractMapData {
public:
    RestaurantMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
};

}  // namespace tonvex
