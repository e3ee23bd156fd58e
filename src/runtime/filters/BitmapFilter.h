#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>

namespace rt {

// A pixel effect applied to a display object's drawn picture (its group surface).
class BitmapFilter {
public:
    // How far, in device pixels, the effect may reach beyond the drawn content.
    struct Extent {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    virtual ~BitmapFilter() = default;

    // The extent at a device scale of (scaleX, scaleY) pixels per stage unit.
    virtual Extent extent(double scaleX, double scaleY) const = 0;
    // How far around a pixel the effect reads the content, at that scale: a part of the
    // picture comes out right when the content this far around it is drawn.
    virtual Extent reach(double scaleX, double scaleY) const = 0;
    // Applies the effect in place to `image` (premultiplied ARGB32) that holds the content with
    // at least extent() of room around it.
    virtual void apply(cairo_surface_t* image, double scaleX, double scaleY) const = 0;
    // Equal for filters with equal settings: renderers key cached pictures on it.
    virtual std::uint64_t stamp() const = 0;
    virtual std::shared_ptr<BitmapFilter> clone() const = 0;
};

using BitmapFilterPtr = std::shared_ptr<BitmapFilter>;

}  // namespace rt
