/*
 * Handles the markers this world treats in its own way: the centre anchor becomes a court and a
 * conveyor marker a sliding tile, both handed to keep. Wall variants are drawn at random up to the
 * builder's fixed prop count.
 */
#include "tonvex/maps/mapData/BasketballMapData.h"

#include "quillet/utils/debug/Trace.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/platform/BasketBallPlatForm.h"
#include "tonvex/maps/platform/SlideTablePlatForm.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/MathTool.h"

namespace tonvex {

BasketballMapData::BasketballMapData(const std::shared_ptr<MapMaster>& builder,
                                     const std::shared_ptr<Game>& run)
    : AbstractMapData(builder, run, {"BasketballStage1", "BasketballStage2", "BasketballStage3"}) {}

int BasketballMapData::drawWallVariant() {
    auto b = builder();
    // The range follows the count set for the world; with the builder gone, 5 stands in, the same
    // number Basketball passes.
    return MathTool::randomInt(2, b ? b->fixedPropNum : 5);
}

void BasketballMapData::centerProp(int x, int y) {
    if (auto b = builder()) b->setMidBox(x, y);
    keep(BasketBallPlatForm::create(run(), x, y));
}

bool BasketballMapData::ownMarker(int x, int y, const std::string& marker) {
    if (marker.find("slidePlat") == std::string::npos) return false;
    static const std::pair<const char*, const char*> directions[] = {
        {"slidePlat_left", Direction::LEFT},
        {"slidePlat_up", Direction::UP},
        {"slidePlat_right", Direction::RIGHT},
        {"slidePlat_down", Direction::DOWN}};
    // The name must match in full, so "slidePlat_left2" passes the search above but finds no
    // direction and ends at the trace.
    for (const auto& [name, direction] : directions) {
        if (marker == name) {
            keep(SlideTablePlatForm::create(run(), x, y, direction));
            return true;
        }
    }
    // A conveyor that goes nowhere would hold a robot for good: the cell stays plain floor.
    quillet::Trace("||error||", "conveyor marker without a direction", marker, x, y);
    if (auto b = builder()) b->setNull(x, y, 1);
    return true;
}

}  // namespace tonvex
