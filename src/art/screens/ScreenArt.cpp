/*
 * Wraps paint functions, texts and timelines in child factories, so that a screen is described
 * once and its display objects are made when create() runs. The factories keep copies of their
 * settings, because they outlive the call that built them. Shapes go through drawing(),
 * multi-frame parts through clip(), and at() turns either kind into a placement that a timeline
 * can hold. The paint functions draw back to front and leave the graphics without a line style,
 * which the next painter relies on.
 */
#include "art/screens/ScreenArt.h"

#include <algorithm>
#include <cmath>

#include "art/style/PillButton.h"
#include "art/style/Style.h"
#include "art/text/Captions.h"
#include "art/text/TranTextArt.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/geom/Matrix.h"
#include "runtime/text/TextField.h"

namespace art {

rt::ChildFactory ScreenArt::drawing(const std::function<void(rt::Graphics&)>& draw) {
    // The paint function is copied into the factory and runs at each create(), possibly long after
    // this call. Callers should therefore capture by value; a reference to one of their locals
    // would dangle by then.
    return rt::ChildFactory(rt::ChildFactory::Fn([draw] {
        auto shape = std::make_shared<rt::Shape>();
        draw(shape->graphics());
        return shape;
    }));
}

void ScreenArt::bomb(rt::Graphics& g, double cx, double cy, double r, bool spark) {
    // Fuse first, so the body overlaps its root.
    Style::stroke(g,
                  {{cx + r * 0.45, cy - r * 0.8},
                   {cx + r * 0.75, cy - r * 1.25},
                   {cx + r * 1.15, cy - r * 1.3}},
                  r * 0.16, 0x8d6e4a);
    Style::block(g, cx + r * 0.22, cy - r * 1.02, r * 0.5, r * 0.36, r * 0.08, 0x5c6672);
    Style::ball(g, cx, cy, r, 0x2f3640);
    if (spark) {
        // The spark sits just past the fuse's last point. Its eight rays are 45 degrees apart and
        // alternate in length and colour: for r = 13 the even ones are 6.5 long and the odd ones
        // 4.16.
        const double sx = cx + r * 1.2, sy = cy - r * 1.32;
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const double len = (i % 2 ? 0.32 : 0.5) * r;
            Style::stroke(g, {{sx, sy}, {sx + std::cos(a) * len, sy + std::sin(a) * len}}, r * 0.09,
                          i % 2 ? 0xffd166 : 0xff6b35);
        }
        Style::ball(g, sx, sy, r * 0.14, 0xfff3b0);
    }
}

rt::ChildFactory ScreenArt::backdrop(double floorTop) {
    return drawing([floorTop](rt::Graphics& g) {
        rt::Matrix box;
        // The quarter turn makes the gradient run from top to bottom; without it the colours would
        // change from left to right.
        box.createGradientBox(WIDTH, floorTop, M_PI / 2, 0, 0);
        g.beginGradientFill(rt::GradientType::Linear, {SKY_TOP, SKY_BOTTOM}, {1, 1}, {0, 255}, box);
        g.drawRect(0, 0, WIDTH, floorTop);
        g.endFill();
        // Faint bomb silhouettes drifting in the sky.
        const double spots[][3] = {{70, 90, 16}, {620, 70, 12},  {560, 250, 18}, {120, 300, 11},
                                   {330, 60, 9}, {455, 360, 10}, {250, 200, 8},  {650, 390, 9}};
        for (const auto& s : spots) {
            g.beginFill(0xffffff, 0.14);
            g.drawCircle(s[0], s[1], s[2]);
            g.endFill();
            g.beginFill(0xffffff, 0.1);
            // The small circle lies about 1.304 radii from the big one's centre, a hair more than
            // the 1.3 their radii add up to, so the two translucent fills touch without a darker
            // overlap.
            g.drawCircle(s[0] + s[2] * 0.7, s[1] - s[2] * 1.1, s[2] * 0.3);
            g.endFill();
        }
        // The board's floor: checker tiles with a darker lip at the top.
        const auto& w = Palette::RESTAURANT;
        g.beginFill(w.floor);
        g.drawRect(0, floorTop, WIDTH, HEIGHT - floorTop);
        g.endFill();
        const double tile = 30;
        for (int row = 0; floorTop + row * tile < HEIGHT; ++row) {
            for (int col = 0; col * tile < WIDTH; ++col) {
                if ((row + col) % 2) continue;
                const double x = col * tile, y = floorTop + row * tile;
                g.beginFill(w.floorDetail);
                // Tiles are cut at the stage edge. Column 23 starts at x = 690 and is 10 wide, and
                // with floorTop = 430 the third row starts at 490 and is 20 high.
                g.drawRect(x, y, std::min(tile, WIDTH - x), std::min(tile, HEIGHT - y));
                g.endFill();
            }
        }
        // Painted after the tiles because the band reaches 2 pixels into them.
        g.beginFill(w.wall);
        g.drawRect(0, floorTop - 6, WIDTH, 8);
        g.endFill();
        g.beginFill(Palette::darker(w.wall, 0.3));
        g.drawRect(0, floorTop + 2, WIDTH, 2);
        g.endFill();
    });
}

rt::ChildFactory ScreenArt::text(const std::string& content, double size, Palette::Rgb color,
                                 double width, bool caption, rt::TextFormatAlign align, bool bold) {
    const std::string face = caption ? rt::TextFormat::kCaptionFont : "DejaVu Sans";
    // Font and size are parameters rather than captures, so TranTextArt can call the same builder
    // with its own words and faces.
    auto make = [=](const std::string& words, const std::string& font, double points) {
        auto field = std::make_shared<rt::TextField>();
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setMultiline(true);
        field->setWordWrap(true);
        field->setDefaultTextFormat(rt::TextFormat(font, points, color, caption || bold,
                                                   std::nullopt, std::nullopt, align));
        field->setWidth(width);
        field->setText(words);
        // The height is read after width, wrapping and text are set, since the number of lines
        // depends on all three.
        field->setHeight(field->textHeight() + 6);
        return field;
    };
    // A text known to Captions becomes a TranTextArt clip and any other a plain field, so callers
    // should treat the result as a general display object.
    if (const auto* texts = Captions::find(content)) {
        return TranTextArt::clip(*texts, face, size, 0, make);
    }
    return rt::ChildFactory(rt::ChildFactory::Fn([=] { return make(content, face, size); }));
}

rt::ChildFactory ScreenArt::title(const std::string& content, double size, double width) {
    const auto inner = text(content, size, TITLE, width, true);
    return rt::ChildFactory(rt::ChildFactory::Fn([inner] {
        auto field = inner.create();
        // A thick dark rim and a soft drop, so the title reads on the sky.
        field->setFilters({std::make_shared<rt::GlowFilter>(0x2b1d12, 1, 5, 5, 12),
                           std::make_shared<rt::GlowFilter>(0x000000, 0.25, 14, 14, 2)});
        return field;
    }));
}

rt::ChildFactory ScreenArt::panel(double w, double h, Palette::Rgb fill) {
    return drawing([w, h, fill](rt::Graphics& g) { paintPanel(g, w, h, fill); });
}

void ScreenArt::paintPanel(rt::Graphics& g, double w, double h, Palette::Rgb fill) {
    // The shadow is filled before the line style is set, so it gets no outline of its own.
    g.beginFill(0x000000, 0.18);
    g.drawRoundRect(4, 6, w, h, 28);
    g.endFill();
    g.lineStyle(2, Palette::outlineFor(fill));
    g.beginFill(fill);
    g.drawRoundRect(0, 0, w, h, 28);
    g.endFill();
    g.lineStyle();
}

rt::Timeline::Placement ScreenArt::at(const std::string& name, rt::ChildFactory factory, int depth,
                                      double x, double y, double scale) {
    rt::Matrix m = rt::Matrix::scaling(scale, scale);
    // The offset is written into the matrix after scaling, so x and y stay in the parent's pixels
    // whatever the scale.
    m.tx = x;
    m.ty = y;
    return {name, std::move(factory), depth, m, {}};
}

rt::ChildFactory ScreenArt::clip(const std::shared_ptr<const rt::Timeline>& timeline) {
    return rt::ChildFactory(rt::ChildFactory::Fn([timeline] {
        auto clip = std::make_shared<rt::MovieClip>(timeline);
        // Stopped at once, so a clip whose frames stand for button states does not run through
        // them.
        clip->stop();
        return clip;
    }));
}

rt::ChildFactory ScreenArt::button(const std::string& caption, double width, double height,
                                   Palette::Rgb fill) {
    PillButton::Look spec;
    spec.caption = caption;
    spec.width = width;
    spec.height = height;
    spec.fill = fill;
    return clip(PillButton::timeline(spec));
}

}  // namespace art
