#pragma once
#include "runtime/display/DisplayObject.h"

namespace rt {

class InteractiveObject;

// Pointer hit testing on the display tree.
class HitTest {
public:
    // True when `local` (in `object`'s coordinates) lies on the drawn content of `object` or a
    // visible descendant, inside every clip rectangle on the way. `ignoreVisible` tests an
    // object that is never shown itself (a button's hit area).
    static bool hitsSubtree(const DisplayObject& object, const Point& local,
                            bool ignoreVisible = false);

    // The topmost visible, mouse-enabled interactive object under `local` (in `root`'s
    // coordinates) among `root`'s descendants, or null. `root` itself is not a candidate.
    static InteractiveObject* targetUnder(const DisplayObject& root, const Point& local);
};

}  // namespace rt
