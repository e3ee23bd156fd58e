/*
 * Makes quicksand pits from markers and links them in pairs by colour, with pits_ remembering
 * earlier pits between calls.
 */
#include "tonvex/maps/mapData/EgyptMapData.h"

#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/platform/QuickSand.h"
#include "tonvex/utils/MathTool.h"

namespace tonvex {

EgyptMapData::EgyptMapData(const std::shared_ptr<MapMaster>& builder,
                           const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"EgyptStage1", "EgyptStage2", "EgyptStage3"}) {}

int EgyptMapData::drawWallVariant() {
    auto b = builder();
    return MathTool::randomInt(2, b ? b->fixedPropNum : 4);
}

bool EgyptMapData::ownMarker(int x, int y, const std::string& marker) {
    if (marker.find("quickSand") == std::string::npos) return false;
    const std::string colour = secondPart(marker);
    // Any other colour makes no pit, yet the marker counts as handled.
    if (colour != "1" && colour != "2") return true;
    auto pit = QuickSand::create(run(), x, y, colour == "1" ? 1 : 2);
    auto& pits = pits_[colour == "1" ? 0 : 1];
    pits.push_back(pit);
    // Tested for exactly two, so a third pit of the colour leaves the first pair linked as it was.
    if (pits.size() == 2) {
        pits[0]->associatedQuickSand(pits[1]);
        pits[1]->associatedQuickSand(pits[0]);
    }
    keep(pit);
    return true;
}

}  // namespace tonvex
