#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/Matrix.h"

namespace rt {
template <class T>
class ServiceSlot;
class BitmapData;
class DisplayObject;
}  // namespace rt

namespace tonvex {

// Program-wide cache of bitmap animations: the odd frames of a named clip drawn once into
// cell-sized bitmaps and shared by every player of that name for the whole run.
class PixelList {
public:
    using List = std::vector<std::shared_ptr<rt::BitmapData>>;
    static constexpr int CELL = 30;

    static PixelList& instance();

    // The bitmaps cached under `name`, drawn from `clip` on the first request for the name; later
    // requests return the same list and ignore the other arguments, until a bitmap of it has
    // been disposed (clear()): then the list is drawn anew. A clip gives its frames 1, 3,
    // 5, ...; a plain sprite one bitmap; any other display object an empty list that is not kept.
    // Each bitmap is (30 + tx) x (30 + ty), transparent, drawn through `matrix`.
    std::shared_ptr<const List> checkOut(const std::string& name, rt::DisplayObject& clip,
                                         const std::optional<rt::Matrix>& matrix = std::nullopt,
                                         int tx = 0, int ty = 0);

    // Disposes every cached bitmap; the next check-out of a name draws it again.
    void clear();

private:
    PixelList() = default;
    friend class rt::ServiceSlot<PixelList>;
    static bool stale(const List& list);
    std::map<std::string, std::shared_ptr<const List>, std::less<>> table_;
};

}  // namespace tonvex
