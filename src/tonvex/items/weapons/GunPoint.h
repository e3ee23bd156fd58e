#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/geom/Point.h"

namespace tonvex {

// Where a gun's shot starts, in the holder's container: the held art's position plus that of
// its "gunpoint" child. Held art without that child is an error of the art.
class GunPoint {
public:
    static constexpr const char* CHILD = "gunpoint";

    static rt::Point of(const std::shared_ptr<rt::MovieClip>& heldArt) {
        auto point = heldArt ? heldArt->getChildByName(CHILD) : nullptr;
        if (!point) throw std::runtime_error("held weapon art has no \"gunpoint\" child");
        return {heldArt->x() + point->x(), heldArt->y() + point->y()};
    }

    GunPoint() = delete;
};

}  // namespace tonvex
