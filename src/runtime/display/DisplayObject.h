#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class DisplayObjectContainer;
class Stage;
class Renderer;
class BitmapFilter;
class LoaderInfo;

using DisplayObjectPtr = std::shared_ptr<class DisplayObject>;

// Base of everything on the display tree. Positions, scales, rotation and alpha are doubles and
// are never rounded. A detached object works fully: it can hold children, change frames, be
// drawn into a bitmap and receive broadcast events.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    // --- naming and the tree
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The container holding this object, or null when detached.
    DisplayObjectContainer* parent() const { return parent_; }
    // The stage while this object is under it, otherwise null.
    Stage* stage() const;
    // The topmost ancestor that is not the stage (the movie root); inside a movie shown by a
    // Loader, that movie's root (the Loader's content); this object when detached.
    DisplayObject* root();
    EventDispatcher* bubbleParent() const override;
    // The loading information of the movie this object belongs to.
    std::shared_ptr<LoaderInfo> loaderInfo() const;

    // --- transform
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    double rotation() const { return rotation_; }
    // Degrees; kept in (-180, 180] as the original runtime did.
    void setRotation(double deg);
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }

    // This object's own transform (scale, rotation, then position) into its parent.
    Matrix localMatrix() const;
    // The transform from this object's coordinates to the stage's (or the root's when detached).
    Matrix concatenatedMatrix() const;
    Point localToGlobal(const Point& p) const;
    Point globalToLocal(const Point& p) const;

    // Bounds of the content in the parent's coordinates, after own scale and rotation.
    virtual double width() const;
    virtual double height() const;
    // Scales the object so that its bounds in the parent take this size, rotated or not (text
    // fields resize their box instead).
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // Bounds of this object and its descendants in `space`'s coordinates (own space when null).
    Rectangle getBounds(const DisplayObject* space = nullptr) const;
    // Bounds of this object's content and its visible-or-not descendants after `toSpace`, which
    // maps this object's coordinates into the wanted space. Containers add their children.
    virtual Rectangle boundsThrough(const Matrix& toSpace) const;

    // --- appearance
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& ct) { colorTransform_ = ct; }
    // The filter list is replaced as a whole; an empty list clears it.
    const std::vector<std::shared_ptr<BitmapFilter>>& filters() const { return filters_; }
    void setFilters(std::vector<std::shared_ptr<BitmapFilter>> f) { filters_ = std::move(f); }
    // A clip rectangle in own coordinates: limits drawing and pointer hits (no scrolling).
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> r) { clipRect_ = r; }
    // Accepted for the art's sake; the renderer caches vector content anyway.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    // --- content, for the renderer and hit testing (children are the container's business)
    // Bounds of this object's own content in its own coordinates; empty when it has none.
    virtual Rectangle contentBounds() const { return {}; }
    // Draws this object's own content in its own coordinates.
    virtual void renderContent(Renderer&) const {}
    // Changes whenever renderContent would draw something different; renderers key their
    // cached pictures of this content on it. Zero for an object without content.
    virtual std::uint64_t contentStamp() const { return 0; }
    // True when a point in own coordinates lies on this object's own content.
    virtual bool hitTestContent(const Point& local) const;

    // Called by the container when this object joins or leaves it; not for game code.
    void setParentInternal(DisplayObjectContainer* p) { parent_ = p; }

private:
    double extent(bool horizontal) const;
    void resize(bool horizontal, double size);

    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool cacheAsBitmap_ = false;
    ColorTransform colorTransform_;
    std::vector<std::shared_ptr<BitmapFilter>> filters_;
    std::optional<Rectangle> clipRect_;
};

}  // namespace rt
