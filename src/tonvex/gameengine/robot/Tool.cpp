/*
 * Offers helpers that work from their arguments alone and keep no state between calls; deleDouble
 * and taxisDistan rewrite the caller's list in place, and taxisDistan also draws on chance.
 */
#include "tonvex/gameengine/robot/Tool.h"

#include <cstdlib>

#include "runtime/display/MovieClip.h"
#include "runtime/utils/Random.h"
#include "tonvex/AbstractObject.h"
#include "tonvex/maps/Box.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

void Tool::setCacheAsBitmap(rt::DisplayObject& object) {
    object.setCacheAsBitmap(true);
}

bool Tool::cutTest(const AbstractObject& a, const AbstractObject& b) {
    return a.xPos() + a.itemWid > b.xPos() && a.xPos() < b.xPos() + b.itemWid &&
           a.yPos() + a.itemHei > b.yPos() && a.yPos() < b.yPos() + b.itemHei;
}

std::shared_ptr<rt::MovieClip> Tool::CreateBoxExpMovie(int /*frame*/) {
    auto clip = SafeAttach::clip("brickExp");
    std::weak_ptr<rt::MovieClip> weak = clip;
    // The clip owns this script, so a shared pointer in it would keep the clip alive for good.
    clip->addFrameScript(clip->totalFrames(), [weak] {
        if (auto c = weak.lock()) c->stop();
    });
    return clip;
}

std::vector<CellPos>& Tool::deleDouble(std::vector<CellPos>& cells) {
    std::vector<CellPos> kept;
    for (const CellPos& c : cells)
        if (std::find(kept.begin(), kept.end(), c) == kept.end()) kept.push_back(c);
    cells.swap(kept);
    return cells;
}

int Tool::countDis(const CellPos& a, const CellPos& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool Tool::ifDestroy(const AbstractObject& object) {
    const auto* box = dynamic_cast<const Box*>(&object);
    return !(box && !box->isExist);
}

void Tool::taxisDistan(const CellPos& from, std::vector<CellPos>& cells) {
    // The stable sort keeps equally near cells in their given order before the swaps.
    std::stable_sort(cells.begin(), cells.end(), [&](const CellPos& a, const CellPos& b) {
        return countDis(from, a) < countDis(from, b);
    });
    if (cells.empty()) return;
    const int nearest = countDis(from, cells.front());
    // Later ties are favoured: of three equally near cells the third ends up first with chance
    // 0.6, the second with 0.6 * 0.4 = 0.24 and the first with 0.16.
    for (std::size_t i = 1; i < cells.size() && countDis(from, cells[i]) == nearest; ++i)
        if (rt::random() <= 0.6) std::swap(cells[0], cells[i]);
}

}  // namespace tonvex
