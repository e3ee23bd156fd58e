#include "art/style/Style.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Graphics.h"
#include "runtime/geom/Matrix.h"

namespace art {

namespace {

constexpr double HIGHLIGHT = 0.45;  // towards white at the lit edge
constexpr double SHADE = 0.30;      // towards black at the far edge

void outline(rt::Graphics& g, Palette::Rgb fill) {
    g.lineStyle(Style::OUTLINE_WIDTH, Palette::outlineFor(fill), 1.0);
}

// A radial fill lit from the upper left of the box (x, y, w, h).
void litFill(rt::Graphics& g, double x, double y, double w, double h, Palette::Rgb fill) {
    rt::Matrix m;
    m.createGradientBox(w * 1.5, h * 1.5, 0, x - w * 0.35, y - h * 0.35);
    g.beginGradientFill(rt::GradientType::Radial,
                        {Palette::lighter(fill, HIGHLIGHT), fill, Palette::darker(fill, SHADE)},
                        {1, 1, 1}, {0, 120, 255}, m);
}

// A top-to-bottom fill: lighter above, darker below.
void verticalFill(rt::Graphics& g, double x, double y, double w, double h, Palette::Rgb fill) {
    rt::Matrix m;
    m.createGradientBox(w, h, M_PI / 2, x, y);
    g.beginGradientFill(
        rt::GradientType::Linear,
        {Palette::lighter(fill, HIGHLIGHT * 0.6), fill, Palette::darker(fill, SHADE)}, {1, 1, 1},
        {0, 110, 255}, m);
}

}  // namespace

void Style::oval(rt::Graphics& g, double cx, double cy, double rx, double ry, Palette::Rgb fill) {
    outline(g, fill);
    litFill(g, cx - rx, cy - ry, 2 * rx, 2 * ry, fill);
    g.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
    g.endFill();
    // The highlight spot: a soft white oval towards the light.
    g.lineStyle();
    g.beginFill(Palette::WHITE, 0.55);
    g.drawEllipse(cx - rx * 0.6, cy - ry * 0.72, rx * 0.62, ry * 0.42);
    g.endFill();
}

void Style::ball(rt::Graphics& g, double cx, double cy, double r, Palette::Rgb fill) {
    oval(g, cx, cy, r, r, fill);
}

void Style::block(rt::Graphics& g, double x, double y, double w, double h, double radius,
                  Palette::Rgb fill) {
    outline(g, fill);
    verticalFill(g, x, y, w, h, fill);
    g.drawRoundRect(x, y, w, h, 2 * radius);
    g.endFill();
    g.lineStyle();
    const double inset = std::max(1.5, std::min(w, h) * 0.12);
    const double stripH = std::max(1.0, h * 0.22);
    g.beginFill(Palette::WHITE, 0.35);
    g.drawRoundRect(x + inset, y + inset * 0.7, w - 2 * inset, stripH, stripH);
    g.endFill();
}

void Style::ring(rt::Graphics& g, double cx, double cy, double r, double width, Palette::Rgb fill) {
    outline(g, fill);
    litFill(g, cx - r, cy - r, 2 * r, 2 * r, fill);
    // Outer and inner circle in one fill: the even-odd rule leaves the middle open.
    g.drawCircle(cx, cy, r);
    g.drawCircle(cx, cy, r - width);
    g.endFill();
    // A thin highlight arc along the lit upper-left part of the band.
    g.lineStyle(std::max(0.8, width * 0.3), Palette::WHITE, 0.6);
    const double mid = r - width / 2;
    const double a0 = M_PI * 1.05, a1 = M_PI * 1.45;
    g.moveTo(cx + mid * std::cos(a0), cy + mid * std::sin(a0));
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        g.lineTo(cx + mid * std::cos(a), cy + mid * std::sin(a));
    }
    g.lineStyle();
}

Palette::Rgb Style::buttonFill(Palette::Rgb up, ButtonState state) {
    switch (state) {
        case ButtonState::Up:
            return up;
        case ButtonState::Over: {
            // Brighter, not paler: scale the channels up so the hue and its strength stay;
            // only a fill near full value, which cannot scale, takes a little white.
            const double top = std::max({(up >> 16) & 0xff, (up >> 8) & 0xff, up & 0xff, 1u});
            const double k = std::min(1.28, 255 / top);
            Palette::Rgb lit = 0;
            for (int shift : {16, 8, 0})
                lit |= static_cast<Palette::Rgb>(std::min(255.0, ((up >> shift) & 0xff) * k))
                       << shift;
            return k < 1.2 ? Palette::lighter(lit, 0.12) : lit;
        }
        case ButtonState::Selected:
            return Palette::darker(up, 0.25);
        case ButtonState::Disabled:
            return Palette::BUTTON_DISABLED;
    }
    return up;
}

void Style::pill(rt::Graphics& g, double x, double y, double w, double h, Palette::Rgb fill,
                 ButtonState state) {
    const Palette::Rgb body = buttonFill(fill, state);
    const double alpha = state == ButtonState::Disabled ? 0.5 : 1.0;
    if (state == ButtonState::Over) {
        // The glow of the pointer-over look: a soft halo in the lit colour, fading outwards.
        for (double spread : {5.0, 3.5, 2.0}) {
            g.beginFill(Palette::lighter(body, 0.35), 0.22);
            g.drawRoundRect(x - spread, y - spread, w + 2 * spread, h + 2 * spread, h + 2 * spread);
            g.endFill();
        }
    }
    g.lineStyle(OUTLINE_WIDTH, Palette::outlineFor(body), alpha);
    rt::Matrix m;
    m.createGradientBox(w, h, M_PI / 2, x, y);
    if (state == ButtonState::Selected) {
        // Pressed in: the shade sits on top, the light below.
        g.beginGradientFill(rt::GradientType::Linear,
                            {Palette::darker(body, SHADE), body, Palette::lighter(body, 0.15)},
                            {alpha, alpha, alpha}, {0, 140, 255}, m);
    } else {
        g.beginGradientFill(
            rt::GradientType::Linear,
            {Palette::lighter(body, HIGHLIGHT * 0.6), body, Palette::darker(body, SHADE)},
            {alpha, alpha, alpha}, {0, 120, 255}, m);
    }
    g.drawRoundRect(x, y, w, h, h);
    g.endFill();
    g.lineStyle();
    if (state != ButtonState::Selected) {
        g.beginFill(Palette::WHITE, 0.3 * alpha);
        g.drawRoundRect(x + h * 0.3, y + h * 0.12, w - h * 0.6, h * 0.3, h * 0.3);
        g.endFill();
    }
}

void Style::stroke(rt::Graphics& g, std::initializer_list<rt::Point> points, double width,
                   Palette::Rgb fill) {
    if (points.size() < 2) return;
    auto path = [&] {
        auto it = points.begin();
        g.moveTo(it->x, it->y);
        for (++it; it != points.end(); ++it) g.lineTo(it->x, it->y);
    };
    // The outline is the same path drawn wider in the dark shade, under the colour.
    g.lineStyle(width + 2 * OUTLINE_WIDTH, Palette::outlineFor(fill));
    path();
    g.lineStyle(width, fill);
    path();
    g.lineStyle(std::max(0.6, width * 0.3), Palette::lighter(fill, HIGHLIGHT), 0.8);
    path();
    g.lineStyle();
}

void Style::beginLit(rt::Graphics& g, Palette::Rgb fill, double cx, double cy, double r) {
    rt::Matrix m;
    m.createGradientBox(r * 3, r * 3, 0, cx - r * 1.7, cy - r * 1.7);
    g.beginGradientFill(rt::GradientType::Radial,
                        {Palette::lighter(fill, 0.45), fill, Palette::darker(fill, 0.3)}, {1, 1, 1},
                        {0, 120, 255}, m);
}

void Style::sparkle(rt::Graphics& g, double cx, double cy, double s, Palette::Rgb fill,
                    double alpha) {
    g.lineStyle();
    g.beginFill(fill, alpha);
    g.moveTo(cx, cy - s);
    g.curveTo(cx, cy, cx + s, cy);
    g.curveTo(cx, cy, cx, cy + s);
    g.curveTo(cx, cy, cx - s, cy);
    g.curveTo(cx, cy, cx, cy - s);
    g.endFill();
}

void Style::shadow(rt::Graphics& g, double cx, double cy, double rx, double ry) {
    rt::Matrix m;
    m.createGradientBox(2 * rx, 2 * ry, 0, cx - rx, cy - ry);
    g.lineStyle();
    g.beginGradientFill(rt::GradientType::Radial, {0x000000, 0x000000}, {0.35, 0}, {0, 255}, m);
    g.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
    g.endFill();
}

}  // namespace art
