#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Loader.h"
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
    while (o->parent_ && !dynamic_cast<Stage*>(o->parent_) && !dynamic_cast<Loader*>(o->parent_))
        o = o->parent_;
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

void DisplayObject::setWidth(double w) {
    resize(true, w);
}

void DisplayObject::setHeight(double h) {
    resize(false, h);
}

double DisplayObject::extent(bool horizontal) const {
    Rectangle r = boundsThrough(localMatrix());
    return horizontal ? r.width : r.height;
}

// With no rotation the new scale is exact (size / unscaled size), so setting a size and then
// setting it back restores the old scale. Rotated, the local axis nearer the measured direction
// takes the size and the other keeps its scale: the extent is convex in that axis' scale (linear
// for one box), so secant steps from scale 0 land on it. When that axis alone cannot reach the
// size, both scales change by one factor, which scales the extent exactly. Signs (mirrors) stay.
void DisplayObject::resize(bool horizontal, double size) {
    if (rotation_ == 0) {
        Rectangle unscaled = boundsThrough(Matrix{});
        double u = horizontal ? unscaled.width : unscaled.height;
        double& scale = horizontal ? scaleX_ : scaleY_;
        if (u > 0) scale = std::copysign(size / u, scale);
        return;
    }
    const double rad = rotation_ * std::numbers::pi / 180;
    const bool alongX = (std::abs(std::cos(rad)) >= std::abs(std::sin(rad))) == horizontal;
    double& scale = alongX ? scaleX_ : scaleY_;
    const double was = scale;
    const double current = extent(horizontal);
    auto extentAt = [&](double magnitude) {
        scale = std::copysign(magnitude, was);
        return extent(horizontal);
    };
    const double tolerance = 1e-9 * std::max(1.0, std::abs(size));
    double t0 = 0, f0 = extentAt(0);
    double t1 = was != 0 ? std::abs(was) : 1, f1 = extentAt(t1);
    if (size >= f0 && f1 > f0) {
        for (int step = 0; step < 16 && std::abs(f1 - size) > tolerance && f1 != f0; ++step) {
            double t2 = std::max(0.0, t1 + (size - f1) * (t1 - t0) / (f1 - f0));
            t0 = t1;
            f0 = f1;
            t1 = t2;
            f1 = extentAt(t1);
        }
        return;
    }
    scale = was;
    if (current > 0) {
        scaleX_ *= size / current;
        scaleY_ *= size / current;
    }
}

bool DisplayObject::hitTestContent(const Point& local) const {
    return contentBounds().contains(local.x, local.y);
}

}  // namespace rt
