#pragma once
#include "tonvex/maps/mapData/AbstractMapData.h"

namespace tonvex {

class QuickSand;

// Reads the Egypt layouts "EgyptStage1" to "EgyptStage3". A "quickSand" marker of colour 1 or 2
// makes a pit; the first two pits of a colour in scan order are partners, a later one has none.
class EgyptMapData : public AbstractMapData {
public:
    EgyptMapData(const std::shared_ptr<MapMaster>& builder, const std::shared_ptr<Game>& run);

protected:
    int drawWallVariant() override;
    bool ownMarker(int x, int y, const std::string& marker) override;

private:
    std::vector<std::shared_ptr<QuickSand>> pits_[2];
};

}  // namespace tonvex
