#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "tonvex/CellPos.h"

namespace rt {
class DisplayObject;
class MovieClip;
}  // namespace rt

namespace tonvex {

class AbstractObject;

// Static helpers shared by the board, the robots and the scheduler.
class Tool {
public:
    // Appends the value unless the list holds it.
    template <class T, class V>
    static void safeAdd(std::vector<T>& list, const V& value) {
        if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
    }
    // Removes the first occurrence of the value when the list holds it.
    template <class T, class V>
    static void safeRemove(std::vector<T>& list, const V& value) {
        auto it = std::find(list.begin(), list.end(), value);
        if (it != list.end()) list.erase(it);
    }

    static void setCacheAsBitmap(rt::DisplayObject& object);

    // True when the two objects' boxes overlap; boxes that only touch do not.
    static bool cutTest(const AbstractObject& a, const AbstractObject& b);

    // A new box-break clip ("brickExp") that stops on its last frame. Every box breaks with the
    // same clip, whatever the frame asked for.
    static std::shared_ptr<rt::MovieClip> CreateBoxExpMovie(int frame);

    // Removes in place every later repeat of an earlier cell; returns the list.
    static std::vector<CellPos>& deleDouble(std::vector<CellPos>& cells);
    // Manhattan distance.
    static int countDis(const CellPos& a, const CellPos& b);
    // False for a box that cannot break (isExist false); true for everything else.
    static bool ifDestroy(const AbstractObject& object);
    // Orders the cells nearest first from `from`, then swaps each cell as near as the first one
    // with the first with chance 0.6.
    static void taxisDistan(const CellPos& from, std::vector<CellPos>& cells);

    Tool() = delete;
};

}  // namespace tonvex
