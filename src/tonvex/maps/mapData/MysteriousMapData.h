#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

// Reads the Mysterious layouts "MysteriousStage1" to "MysteriousStage3". "centerProp" is a hidden
// blocker anchoring the biting plant.
class MysteriousMapData : public AbstractMapData {
public:
    MysteriousMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
    void centerProp(int x, int y) override;
};

}  // namespace tonvex
