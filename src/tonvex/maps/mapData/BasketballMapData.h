#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

// Reads the Basketball layouts "BasketballStage1" to "BasketballStage3". "slidePlat_<direction>"
// makes a conveyor tile; "centerProp" is a hidden blocker anchoring the court.
class BasketballMapData : public AbstractMapData {
public:
    BasketballMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
    void centerProp(int x, int y) override;
    bool ownMarker(int x, int y, const std::string& marker) override;
};

}  // namespace tonvex
