/*
 * Drawing and hit testing are passed to the shape's Graphics, with hit points in the shape's own
 * coordinates.
 */
#include "runtime/display/Shape.h"

#include "runtime/display/Renderer.h"

namespace rt {

void Shape::renderContent(Renderer& renderer) const {
    graphics_.render(renderer.context());
}

bool Shape::hitTestContent(const Point& local) const {
    // The bounds are tested first, so the drawing itself is tested only for points inside them.
    return graphics_.bounds().contains(local.x, local.y) && graphics_.hitTest(local.x, local.y);
}

}  // namespace rt
