#include "runtime/display/DisplayObject.h"

#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/Stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_ && !dynamic_cast<Stage*>(o->parent_)) o = o->parent_;
    return o;
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

std::shared_ptr<LoaderInfo> DisplayObject::loaderInfo() const {
    return LoaderInfo::movie();
}

void DisplayObject::setRotation(double deg) {
    if (!std::isfinite(deg)) return;
    double r = std::fmod(deg, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    rotation_ = r;
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->localMatrix());
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    return concatenatedMatrix().inverted().apply(p);
}

Rectangle DisplayObject::boundsThrough(const Matrix& toSpace) const {
    return toSpace.transformRect(contentBounds());
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    if (!space || space == this) return boundsThrough(Matrix{});
    return boundsThrough(concatenatedMatrix().then(space->concatenatedMatrix().inverted()));
}

double DisplayObject::width() const {
    return boundsThrough(localMatrix()).width;
}
double DisplayObject::height() const {
    return boundsThrough(localMatrix()).height;
}

// With no rotation the new scale is exact (size / unscaled size), so setting a width and then
// setting it back restores the old scale. The sign of the scale (a mirrored object) is kept.
void DisplayObject::setWidth(double w) {
    if (rotation_ == 0) {
        double unscaled = boundsThrough(Matrix{}).width;
        if (unscaled > 0) scaleX_ = std::copysign(w / unscaled, scaleX_);
        return;
    }
    double cur = width();
    if (cur > 0) scaleX_ *= w / cur;
}

void DisplayObject::setHeight(double h) {
    if (rotation_ == 0) {
        double unscaled = boundsThrough(Matrix{}).height;
        if (unscaled > 0) scaleY_ = std::copysign(h / unscaled, scaleY_);
        return;
    }
    double cur = height();
    if (cur > 0) scaleY_ *= h / cur;
}

bool DisplayObject::hitTestContent(const Point& local) const {
    return contentBounds().contains(local.x, local.y);
}

}  // namespace rt
