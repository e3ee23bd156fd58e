#pragma once
#include <memory>
#include <string>

#include "art/style/Palette.h"
#include "runtime/display/ChildFactory.h"
#include "runtime/display/Timeline.h"
#include "runtime/text/TextFormat.h"

namespace rt {
class Graphics;
class MovieClip;
class Shape;
class TextField;
}  // namespace rt

namespace art {

// What the front-end screens share: the full-stage backdrop, titles, texts, the bomb motif and
// placements on a timeline, so every screen keeps one look and one set of margins.
class ScreenArt {
public:
    static constexpr double WIDTH = 700;
    static constexpr double HEIGHT = 510;
    static constexpr double MARGIN = 20;
    static constexpr Palette::Rgb SKY_TOP = 0x3a86ff;
    static constexpr Palette::Rgb SKY_BOTTOM = 0x9bd3f2;
    static constexpr Palette::Rgb TITLE = 0xffd166;
    static constexpr Palette::Rgb INK = 0x1d2b3a;
    static constexpr Palette::Rgb PANEL = 0xfdf6e3;

    // Sky gradient with soft bomb silhouettes and a checkered floor strip from `floorTop` down.
    static rt::ChildFactory backdrop(double floorTop = 430);
    // The big caption in the title colour with a dark rim, centred over `width` from x = 0.
    static rt::ChildFactory title(const std::string& text, double size, double width = WIDTH);
    // A text field of `width`, in the caption font when `caption`, else the readable sans.
    static rt::ChildFactory text(const std::string& text, double size, Palette::Rgb color,
                                 double width, bool caption = false,
                                 rt::TextFormatAlign align = rt::TextFormatAlign::Center,
                                 bool bold = false);
    // A rounded light panel with an outline.
    static rt::ChildFactory panel(double w, double h, Palette::Rgb fill = PANEL);
    // Paints that panel at (0, 0).
    static void paintPanel(rt::Graphics& g, double w, double h, Palette::Rgb fill = PANEL);
    // A drawing made once per instance.
    static rt::ChildFactory drawing(const std::function<void(rt::Graphics&)>& draw);
    // A glossy bomb with its fuse and a spark, centred on (cx, cy).
    static void bomb(rt::Graphics& g, double cx, double cy, double r, bool spark = true);
    // A placement at (x, y) with a uniform scale.
    static rt::Timeline::Placement at(const std::string& name, rt::ChildFactory factory, int depth,
                                      double x, double y, double scale = 1);
    // A stopped clip of `timeline`, one per instance.
    static rt::ChildFactory clip(const std::shared_ptr<const rt::Timeline>& timeline);
    // A stopped four-state pill button with a caption.
    static rt::ChildFactory button(const std::string& caption, double width = 200,
                                   double height = 44, Palette::Rgb fill = Palette::BUTTON);
};

}  // namespace art
