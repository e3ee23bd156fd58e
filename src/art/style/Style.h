#pragma once
#include <initializer_list>

#include "art/style/Palette.h"
#include "runtime/geom/Point.h"

namespace rt {
class Graphics;
}

namespace art {

// The drawing vocabulary of the art: every shape is filled, carries a dark outline, one soft
// highlight and one shade, and has rounded corners. All symbols draw through these helpers so
// the look stays one look; a symbol only chooses shapes, sizes and colours.
class Style {
public:
    static constexpr double OUTLINE_WIDTH = 1.5;

    // The four looks of a screen button.
    enum class ButtonState { Up, Over, Selected, Disabled };

    // A ball or disc lit from the upper left: shaded body, outline, highlight spot.
    static void ball(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb fill);
    // An ellipse with the same lighting.
    static void oval(rt::Graphics& g, double cx, double cy, double rx, double ry,
                     Palette::Rgb fill);
    // A rounded block: lighter at the top, darker at the bottom, outline, a highlight strip.
    static void block(rt::Graphics& g, double x, double y, double w, double h, double radius,
                      Palette::Rgb fill);
    // A ring (annulus) of the given width: shaded band, outlined on both edges.
    static void ring(rt::Graphics& g, double cx, double cy, double r, double width,
                     Palette::Rgb fill);
    // A rounded pill in one of the button looks, built from `fill` (the up colour).
    static void pill(rt::Graphics& g, double x, double y, double w, double h, Palette::Rgb fill,
                     ButtonState state);
    // A thick outlined stroke through `points` (round caps and joins).
    static void stroke(rt::Graphics& g, std::initializer_list<rt::Point> points, double width,
                       Palette::Rgb fill);
    // A four-pointed twinkle of size s (tip to centre) about (cx, cy), without outline.
    static void sparkle(rt::Graphics& g, double cx, double cy, double s, Palette::Rgb fill,
                        double alpha = 1);
    // Begins a fill lit from the upper left over the box around (cx, cy) of radius r: lighter,
    // the colour, darker.
    static void beginLit(rt::Graphics& g, Palette::Rgb fill, double cx, double cy, double r);
    // A soft shadow ellipse on the ground.
    static void shadow(rt::Graphics& g, double cx, double cy, double rx, double ry);

    // The colour a button state fills with, derived from its up colour.
    static Palette::Rgb buttonFill(Palette::Rgb up, ButtonState state);
};

}  // namespace art
