/*
 * Builds the factories, placements and matrices that clip symbols are put together from. What a
 * factory captures is shared by its products, while each call makes new display objects, so moving
 * or scaling one instance leaves its siblings alone.
 */
#include "art/style/SymbolKit.h"

#include <cmath>

#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace art {

rt::ChildFactory SymbolKit::drawn(Paint paint) {
    // The painter runs again on every call, so it should draw the same picture each time.
    return rt::ChildFactory([paint = std::move(paint)] {
        auto shape = std::make_shared<rt::Shape>();
        paint(shape->graphics());
        return shape;
    });
}

rt::ChildFactory SymbolKit::clipOf(const std::shared_ptr<const rt::Timeline>& timeline) {
    return rt::ChildFactory([timeline] { return std::make_shared<rt::MovieClip>(timeline); });
}

rt::ChildFactory SymbolKit::spriteOf(std::vector<Layer> layers) {
    return rt::ChildFactory([layers = std::move(layers)] {
        auto sprite = std::make_shared<rt::Sprite>();
        // List order is stacking order: later layers are added on top.
        for (const auto& layer : layers) {
            auto shape = std::make_shared<rt::Shape>();
            layer.paint(shape->graphics());
            shape->setX(layer.x);
            shape->setY(layer.y);
            shape->setScaleX(layer.scale);
            shape->setScaleY(layer.scale);
            sprite->addChild(shape);
        }
        return sprite;
    });
}

rt::Timeline::Placement SymbolKit::placed(std::string name, const rt::ChildFactory& symbol,
                                          int depth, rt::Matrix m, rt::ColorTransform ct) {
    return rt::Timeline::Placement{std::move(name), symbol, depth, m, ct};
}

rt::Matrix SymbolKit::scaledAbout(double sx, double sy, double cx, double cy) {
    // The offset holds the centre still: with sx = 2 and cx = 10 it is -10, and x = 10 maps to 2 *
    // 10 - 10 = 10.
    return {sx, 0, 0, sy, cx * (1 - sx), cy * (1 - sy)};
}

rt::Matrix SymbolKit::turnedAbout(double degrees, double cx, double cy) {
    const double r = degrees * M_PI / 180, c = std::cos(r), s = std::sin(r);
    // The centre must reach the origin before the turn and go back after it.
    return rt::Matrix::translation(-cx, -cy)
        .then({c, s, -s, c, 0, 0})
        .then(rt::Matrix::translation(cx, cy));
}

void SymbolKit::registerClip(const std::string& name, MakeTimeline make) {
    // The lambda is mutable because it keeps the timeline between calls: the first instance pays
    // for `make`, later ones reuse its result.
    rt::Library::registerSymbol(
        name, [make = std::move(make), timeline = std::shared_ptr<const rt::Timeline>()]() mutable {
            if (!timeline) timeline = make();
            return std::make_shared<rt::MovieClip>(timeline);
        });
}

}  // namespace art
