#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

// Reads the Cavern layouts "CavernStage1" to "CavernStage3". "lavaOrgan" makes a lava vent with an
// eruption delay of 5 to 15 whole seconds.
class CavernMapData : public AbstractMapData {
public:
    CavernMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
    bool ownMarker(int x, int y, const std::string& marker) override;
};

}  // namespace tonvex
