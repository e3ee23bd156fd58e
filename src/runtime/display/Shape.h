/*
 * Ties one Graphics, owned by value, to the display object's hooks for bounds, drawing, hit
 * testing and the content stamp, so what is drawn through graphics() is what all of them answer
 * from.
 */
#pragma once
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A display object that shows vector drawing.
class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    Rectangle contentBounds() const override { return graphics_.bounds(); }
    void renderContent(Renderer& renderer) const override;
    bool hitTestContent(const Point& local) const override;
    std::uint64_t contentStamp() const override { return graphics_.contentKey(); }

private:
    Graphics graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace rt
