/*
 * Places a rail piece at its cell's pixel origin and appends it to the shared rail list; create
 * wraps the piece in a shared_ptr first, because init needs one for the list.
 */
#include "tonvex/maps/platform/Rail.h"

#include "tonvex/TonvexConst.h"

namespace tonvex {

Rail::Rail(const std::shared_ptr<Game>& run, int railNum)
    : AbstractPlatForm(run), railNum_(railNum) {}

std::shared_ptr<Rail> Rail::create(const std::shared_ptr<Game>& run, int x, int y, int railNum) {
    auto rail = std::make_shared<Rail>(run, railNum);
    rail->init(x, y);
    return rail;
}

void Rail::init(int x, int y) {
    AbstractPlatForm::init(x, y);
    xPos(x * TonvexConst::GRID_WIDTH);
    yPos(y * TonvexConst::GRID_WIDTH);
    addRailArr(std::static_pointer_cast<Rail>(strongRef()));
}

}  // namespace tonvex
