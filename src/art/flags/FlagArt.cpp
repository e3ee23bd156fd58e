/*
 * Paints a small flag for a country code into any rectangle of a Graphics. draw() wraps the
 * rectangle in a Box, whose helpers turn fractions of the flag into pixels, then picks the shapes
 * for the code in one chain of comparisons. Later shapes cover earlier ones, so the order of calls
 * within a branch is the layering. The rim goes on last, over whichever flag was painted.
 */
#include "art/flags/FlagArt.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "runtime/display/Graphics.h"

namespace art {

namespace {

using Rgb = std::uint32_t;

constexpr Rgb kRed = 0xd52b1e;
constexpr Rgb kWhite = 0xffffff;
constexpr Rgb kBlue = 0x0038a8;
constexpr Rgb kNavy = 0x1f2f6b;
constexpr Rgb kGreen = 0x009246;
constexpr Rgb kYellow = 0xffce00;
constexpr Rgb kBlack = 0x161616;
constexpr Rgb kRim = 0x2b1d12;

// Positions and sizes are fractions of the box, except radii and band widths, which are fractions
// of its height. It keeps a reference to the Graphics, so it must not outlive it.
struct Box {
    rt::Graphics& g;
    double x, y, w, h;

    void rect(double rx, double ry, double rw, double rh, Rgb c) const {
        g.beginFill(c);
        g.drawRect(x + rx * w, y + ry * h, rw * w, rh * h);
        g.endFill();
    }
    void rows(std::initializer_list<Rgb> colours) const {
        // `n` and `i` are doubles so that the divisions are not integer ones. Three colours in a
        // box 18 high give rows starting at 0, 6 and 12.
        const double n = static_cast<double>(colours.size());
        double i = 0;
        for (Rgb c : colours) rect(0, i++ / n, 1, 1 / n, c);
    }
    void columns(std::initializer_list<Rgb> colours) const {
        const double n = static_cast<double>(colours.size());
        double i = 0;
        for (Rgb c : colours) rect(i++ / n, 0, 1 / n, 1, c);
    }
    // A disc of radius r (in box heights) centred at (cx, cy) in box fractions.
    void disc(double cx, double cy, double r, Rgb c) const {
        g.beginFill(c);
        // Only h scales the radius, so the disc stays round in a wide box: r = 0.3 in a 27 x 18
        // box is 5.4 pixels.
        g.drawCircle(x + cx * w, y + cy * h, r * h);
        g.endFill();
    }
    // A five-pointed star made of ten corners 36 degrees apart, alternating between the full
    // radius and 0.4 of it. The first corner points straight up; `turn` is in radians and, with y
    // growing downwards, turns the star clockwise.
    void star(double cx, double cy, double r, Rgb c, double turn = 0) const {
        g.beginFill(c);
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + turn + i * M_PI / 5;
            const double rr = (i % 2 ? 0.4 : 1.0) * r * h;
            const double px = x + cx * w + std::cos(a) * rr;
            const double py = y + cy * h + std::sin(a) * rr;
            if (i == 0) {
                g.moveTo(px, py);
            } else {
                g.lineTo(px, py);
            }
        }
        g.endFill();
    }
    void polygon(std::initializer_list<std::pair<double, double>> points, Rgb c) const {
        g.beginFill(c);
        bool first = true;
        for (const auto& [px, py] : points) {
            if (first) {
                g.moveTo(x + px * w, y + py * h);
            } else {
                g.lineTo(x + px * w, y + py * h);
            }
            first = false;
        }
        g.endFill();
    }
    // A band of the given width (in box heights) from one point to another.
    void band(double x0, double y0, double x1, double y1, double width, Rgb c) const {
        g.lineStyle(width * h, c);
        g.moveTo(x + x0 * w, y + y0 * h);
        g.lineTo(x + x1 * w, y + y1 * h);
        g.lineStyle();
    }
    // Both corner-to-corner bands of the given width (in box heights), cut off at the edges.
    void saltire(double width, Rgb c) const {
        // How far a band's half-width reaches along an edge from the corner, in box fractions.
        const double e = width * std::hypot(w, h) / (2 * w);
        // The same `e` holds along both edges, as each is measured in its own fraction. In a 30 x
        // 20 box a width of 0.2 gives e = 0.12, which is 3.6 pixels along the top and 2.4 down the
        // side. Building the bands as six-sided polygons keeps them inside the box, where a thick
        // line would stick out at the corners.
        polygon({{0, 0}, {e, 0}, {1, 1 - e}, {1, 1}, {1 - e, 1}, {0, e}}, c);
        polygon({{1, 0}, {1 - e, 0}, {0, 1 - e}, {0, 1}, {e, 1}, {1, e}}, c);
    }
};

void unionFlag(const Box& b) {
    b.rect(0, 0, 1, 1, 0x012169);
    b.saltire(0.2, kWhite);
    b.saltire(0.07, 0xc8102e);
    b.rect(0, 0.33, 1, 0.34, kWhite);
    b.rect(0.42, 0, 0.16, 1, kWhite);
    b.rect(0, 0.4, 1, 0.2, 0xc8102e);
    b.rect(0.45, 0, 0.1, 1, 0xc8102e);
}

// Thirteen equal stripes, red on the even places and white on the odd, so red is both first and
// last. The blue corner covers the top seven. The stars are 20 discs, every other row shifted by
// half a step, as a radius of 0.025 is only half a pixel at 20 high.
void starsAndStripes(const Box& b) {
    for (int i = 0; i < 7; ++i) b.rect(0, i * 2 / 13.0, 1, 1 / 13.0, 0xb22234);
    for (int i = 0; i < 6; ++i) b.rect(0, (i * 2 + 1) / 13.0, 1, 1 / 13.0, kWhite);
    b.rect(0, 0, 0.42, 7 / 13.0, 0x3c3b6e);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            b.disc(0.05 + c * 0.08 + (r % 2) * 0.04, 0.07 + r * 0.12, 0.025, kWhite);
        }
    }
}

}  // namespace

// The order matters beyond display: CountriesBoxArt numbers its frames and depths by it. A new
// code needs its own branch in draw() to get more than the fallback flag.
const std::vector<std::string>& FlagArt::codes() {
    static const std::vector<std::string> all = {
        "arg", "mx", "ar", "br", "cn",    "de",    "es", "fr", "id", "in", "it", "jp", "nl",
        "pl",  "pt", "ru", "se", "en_uk", "en_us", "cl", "co", "ve", "pe", "ua", "tr"};
    return all;
}

void FlagArt::draw(rt::Graphics& g, const std::string& code, double x, double y, double w,
                   double h) {
    const Box b{g, x, y, w, h};
    if (code == "arg") {
        b.rows({0x74acdf, kWhite, 0x74acdf});
        b.disc(0.5, 0.5, 0.11, 0xf6b40e);
    } else if (code == "mx") {
        b.columns({0x006847, kWhite, 0xce1126});
        b.disc(0.5, 0.5, 0.12, 0x8c5a2b);
    } else if (code == "ar") {
        b.rows({0xce1126, kWhite, kBlack});
        b.polygon({{0, 0}, {0.33, 0.5}, {0, 1}}, 0x007a3d);
    } else if (code == "br") {
        b.rect(0, 0, 1, 1, 0x009c3b);
        b.polygon({{0.5, 0.1}, {0.92, 0.5}, {0.5, 0.9}, {0.08, 0.5}}, 0xffdf00);
        b.disc(0.5, 0.5, 0.22, 0x002776);
        b.band(0.36, 0.46, 0.64, 0.54, 0.05, kWhite);
    } else if (code == "cn") {
        b.rect(0, 0, 1, 1, 0xde2910);
        b.star(0.17, 0.3, 0.18, kYellow);
        // The turns, in radians, tilt the small stars differently, so they do not all stand
        // upright like the large one.
        b.star(0.33, 0.12, 0.06, kYellow, 0.4);
        b.star(0.4, 0.24, 0.06, kYellow, 0.8);
        b.star(0.4, 0.4, 0.06, kYellow);
        b.star(0.33, 0.52, 0.06, kYellow, 0.4);
    } else if (code == "de") {
        b.rows({kBlack, 0xdd0000, kYellow});
    } else if (code == "es") {
        b.rect(0, 0, 1, 1, 0xaa151b);
        b.rect(0, 0.25, 1, 0.5, 0xf1bf00);
        b.rect(0.22, 0.38, 0.1, 0.24, 0xaa151b);
    } else if (code == "fr") {
        b.columns({0x0055a4, kWhite, 0xef4135});
    } else if (code == "id") {
        b.rows({0xce1126, kWhite});
    } else if (code == "in") {
        b.rows({0xff9933, kWhite, 0x138808});
        b.disc(0.5, 0.5, 0.12, 0x000080);
        b.disc(0.5, 0.5, 0.08, kWhite);
        b.disc(0.5, 0.5, 0.03, 0x000080);
    } else if (code == "it") {
        b.columns({kGreen, kWhite, 0xce2b37});
    } else if (code == "jp") {
        b.rect(0, 0, 1, 1, kWhite);
        b.disc(0.5, 0.5, 0.3, 0xbc002d);
    } else if (code == "nl") {
        b.rows({0xae1c28, kWhite, 0x21468b});
    } else if (code == "pl") {
        b.rows({kWhite, 0xdc143c});
    } else if (code == "pt") {
        b.rect(0, 0, 0.4, 1, 0x006600);
        b.rect(0.4, 0, 0.6, 1, 0xff0000);
        // The discs are centred on the seam between green and red at x = 0.4, each one leaving a
        // ring of the one below.
        b.disc(0.4, 0.5, 0.2, kYellow);
        b.disc(0.4, 0.5, 0.12, 0xff0000);
        b.disc(0.4, 0.5, 0.07, kWhite);
    } else if (code == "ru") {
        b.rows({kWhite, 0x0039a6, 0xd52b1e});
    } else if (code == "se") {
        b.rect(0, 0, 1, 1, 0x006aa7);
        b.rect(0, 0.4, 1, 0.2, 0xfecc00);
        b.rect(0.3, 0, 0.13, 1, 0xfecc00);
    } else if (code == "en_uk") {
        unionFlag(b);
    } else if (code == "en_us") {
        starsAndStripes(b);
    } else if (code == "cl") {
        b.rows({kWhite, kRed});
        b.rect(0, 0, 0.34, 0.5, kBlue);
        b.star(0.17, 0.25, 0.14, kWhite);
    } else if (code == "co") {
        // The top stripe is twice as high as the others, so rows(), which divides evenly, does not
        // fit.
        b.rect(0, 0, 1, 0.5, 0xfcd116);
        b.rect(0, 0.5, 1, 0.25, 0x003893);
        b.rect(0, 0.75, 1, 0.25, 0xce1126);
    } else if (code == "ve") {
        b.rows({0xffcc00, 0x00247d, 0xcf142b});
        for (int i = 0; i < 8; ++i) {
            // The angle runs from 27 to 153 degrees in seven equal steps, which spreads eight
            // stars over an arc symmetrical about the middle. The first lands at about (0.32,
            // 0.51), and the arch stays within the middle stripe.
            const double a = M_PI * (0.15 + 0.7 * i / 7.0);
            b.star(0.5 - std::cos(a) * 0.2, 0.62 - std::sin(a) * 0.24, 0.04, kWhite);
        }
    } else if (code == "pe") {
        b.columns({0xd91023, kWhite, 0xd91023});
    } else if (code == "ua") {
        b.rows({0x0057b7, 0xffd700});
    } else if (code == "tr") {
        b.rect(0, 0, 1, 1, 0xe30a17);
        // The crescent is what a smaller red disc, shifted right, leaves of the white one. In a 30
        // x 20 box white spans x = 7 to 17 and red 9.8 to 17.8, so the left side is 2.8 pixels
        // thick. The quarter turn back points the star's first corner left, into the opening.
        b.disc(0.4, 0.5, 0.25, kWhite);
        b.disc(0.46, 0.5, 0.2, 0xe30a17);
        b.star(0.64, 0.5, 0.12, kWhite, -M_PI / 2);
    } else {
        // An unknown code still gives a visible flag, a white disc on navy, instead of an empty
        // box.
        b.rect(0, 0, 1, 1, kNavy);
        b.disc(0.5, 0.5, 0.25, kWhite);
    }
    // The line is centred on the box's edge, so half a pixel of the rim falls outside w x h.
    g.lineStyle(1, kRim, 0.8);
    g.drawRect(x, y, w, h);
    g.lineStyle();
}

}  // namespace art
