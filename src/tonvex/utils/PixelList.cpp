/*
 * Draws a named display object into bitmaps once and hands the same list to later callers.
 * checkOut() returns a stored list unless stale() finds a disposed bitmap in it. clear() disposes
 * the pixels but keeps the table entries, and that is what makes the next checkOut() of a name
 * redraw.
 */
#include "tonvex/utils/PixelList.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/ServiceSlot.h"

namespace tonvex {

PixelList& PixelList::instance() {
    static constinit rt::ServiceSlot<PixelList> slot;
    return slot.get();
}

std::shared_ptr<const PixelList::List> PixelList::checkOut(const std::string& name,
                                                           rt::DisplayObject& clip,
                                                           const std::optional<rt::Matrix>& matrix,
                                                           int tx, int ty) {
    auto it = table_.find(name);
    if (it != table_.end() && !stale(*it->second)) return it->second;

    auto list = std::make_shared<List>();
    const rt::Matrix through = matrix.value_or(rt::Matrix{});
    auto picture = [&] {
        auto bmp = std::make_shared<rt::BitmapData>(CELL + tx, CELL + ty, true, 0x00000000u);
        bmp->draw(clip, through);
        list->push_back(std::move(bmp));
    };
    if (auto* mc = dynamic_cast<rt::MovieClip*>(&clip)) {
        // A clip of 6 frames is drawn at 1, 3 and 5, giving three bitmaps, and is left stopped on
        // frame 5.
        for (int f = 1; f <= mc->totalFrames(); f += 2) {
            mc->gotoAndStop(f);
            picture();
        }
    } else if (dynamic_cast<rt::Sprite*>(&clip)) {
        picture();
    } else {
        return list;  // not kept: a later request draws again
    }
    // Only the table's pointer changes here; a player still holding the old list keeps its
    // disposed bitmaps.
    if (it != table_.end())
        it->second = list;
    else
        table_.emplace(name, list);
    return list;
}

// An empty list never counts as stale.
bool PixelList::stale(const List& list) {
    for (const auto& bmp : list)
        if (bmp->disposed()) return true;
    return false;
}

void PixelList::clear() {
    for (auto& [name, list] : table_) {
        for (const auto& bmp : *list) bmp->dispose();
    }
}

}  // namespace tonvex
