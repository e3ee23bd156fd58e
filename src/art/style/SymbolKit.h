#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/ChildFactory.h"
#include "runtime/display/Timeline.h"

namespace rt {
class Graphics;
class MovieClip;
}  // namespace rt

namespace art {

// The small building blocks of clip symbols: children drawn by a painter, nested clips, plain
// containers, placements, and registration of a clip whose timeline is built on first use and
// then shared by every instance.
class SymbolKit {
public:
    using Paint = std::function<void(rt::Graphics&)>;
    using MakeTimeline = std::function<std::shared_ptr<const rt::Timeline>()>;

    // A shape drawn by `paint`.
    static rt::ChildFactory drawn(Paint paint);
    // A clip playing `timeline`.
    static rt::ChildFactory clipOf(const std::shared_ptr<const rt::Timeline>& timeline);
    // A sprite holding one shape per layer, in order, each at its position and scale (a
    // container whose shapes code may rescale).
    struct Layer {
        Paint paint;
        double x = 0, y = 0, scale = 1;
    };
    static rt::ChildFactory spriteOf(std::vector<Layer> layers);
    static rt::Timeline::Placement placed(std::string name, const rt::ChildFactory& symbol,
                                          int depth, rt::Matrix m = {}, rt::ColorTransform ct = {});
    // Scales about the point (cx, cy).
    static rt::Matrix scaledAbout(double sx, double sy, double cx, double cy);
    // Turns by `degrees` about the point (cx, cy).
    static rt::Matrix turnedAbout(double degrees, double cx, double cy);

    static void registerClip(const std::string& name, MakeTimeline make);
};

}  // namespace art
