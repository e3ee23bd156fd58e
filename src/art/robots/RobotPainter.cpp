/*
 * Paints the robots, their outfits, rides and effects as vector shapes into a Graphics the caller
 * supplies; it keeps no state of its own. Shapes go through solid or flat, which open a fill that
 * the caller, or polygon, must close, and later shapes cover earlier ones, so call order is the
 * layering. paintBody stacks torso, hands, head, face and outfit, while a ride comes in two
 * layers, one behind the rider and one in front. The anchor and pose methods only compute
 * positions. Figures are symmetric about x = 15, y grows downward, and side views look right.
 */
#include "art/robots/RobotPainter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/style/Palette.h"
#include "runtime/display/Graphics.h"

namespace art {

namespace {

using Rgb = std::uint32_t;
using Facing = RobotPainter::Facing;

// Shared colours are written as 0xRRGGBB. Some are also compared by value in ink and shine, so
// changing one of those changes which outline or highlight rule applies.
constexpr Rgb VISOR = 0x1f2a3a;
constexpr Rgb EYE = 0xe8fbff;
constexpr Rgb STEEL = 0xc3ccd6;
constexpr Rgb GOLD = 0xf4c430;
constexpr Rgb CAPE = 0xc81d25;
constexpr Rgb SCARF = 0xe63946;
constexpr Rgb SCARF_STRIPE = 0xfff1d6;
constexpr Rgb HAT = 0x2b2b3a;
constexpr Rgb SHOE = 0xe63946;
constexpr Rgb FOOT = 0x3b3f4a;
constexpr Rgb SHIELD = 0x3a86ff;

// ink and shine recognise the dark character by this exact value, not by its index, so their
// special cases only apply while the palette entry of that character holds the same number.
constexpr Rgb DARK_ROBOT = 0x332D2D;
// A dark outline vanishes on the dark floors: the dark robot and the black hat get a light rim.
constexpr Rgb DARK_RIM = 0xa8999b;
// Rim used by ink when the fill is exactly HAT, which would otherwise get an outline darker than
// the hat itself.
constexpr Rgb HAT_RIM = 0x8a8aa6;

// Picks the outline for a fill: a darker tone of the same colour, except for the few fills too
// dark for that, which get a lighter rim instead.
Rgb ink(Rgb fill) {
    // The second test matches what shade returns for the dark robot, so its hands, crest and fins
    // get the light rim too. The 0.22 here must stay equal to the one in shade, or those parts
    // fall back to a nearly black outline.
    if (fill == DARK_ROBOT || fill == Palette::darker(DARK_ROBOT, 0.22)) return DARK_RIM;
    if (fill == HAT) return HAT_RIM;
    return Palette::darker(fill, 0.55);
}
// Shadow tone for hands, back details and lower edges. ink repeats this factor to recognise the
// shaded dark robot, so the two change together.
Rgb shade(Rgb fill) {
    return Palette::darker(fill, 0.22);
}
// The dark character needs a stronger highlight to read at all.
Rgb shine(Rgb fill) {
    // The dark fill is lightened by less, 0.35 against 0.5, and is matched by value just as in
    // ink.
    return Palette::lighter(fill, fill == DARK_ROBOT ? 0.35 : 0.5);
}

// Filled shape with the 1 px outline of the robots.
void solid(rt::Graphics& g, Rgb fill) {
    // Sets the outline and opens the fill but does not close it: each call needs a matching
    // endFill, either written out or done by polygon. The line style stays in force afterwards, so
    // strokes that follow use it until it is set again.
    g.lineStyle(1, ink(fill));
    g.beginFill(fill);
}
// Highlight or shade inside a shape: no outline.
void flat(rt::Graphics& g, Rgb fill, double alpha = 1) {
    // lineStyle without arguments switches the outline off. Code that needs an outline after a
    // flat shape has to set it again.
    g.lineStyle();
    g.beginFill(fill, alpha);
}

// Traces the points as one closed outline inside a fill the caller has opened. The list must hold
// at least one point, because the first is read again to close the shape.
void polygon(rt::Graphics& g, std::initializer_list<std::array<double, 2>> pts) {
    bool first = true;
    for (const auto& p : pts) {
        if (first)
            g.moveTo(p[0], p[1]);
        else
            g.lineTo(p[0], p[1]);
        first = false;
    }
    // The explicit return to the first point makes the outline stroke cover the last edge too.
    g.lineTo(pts.begin()->at(0), pts.begin()->at(1));
    // The fill ends here, so one solid or flat call serves exactly one polygon; a second polygon
    // needs a new fill first.
    g.endFill();
}

// The head of each character: its outline box, where its top is for headwear, and its own
// silhouette feature.
struct Head {
    // Outline box in drawing units. top doubles as the height at which paintBody sets hats, crowns
    // and helmets.
    double left, top, width, height;
};
// Indexed by character number. Each box is centred on x = 15, for example 5.5 + 19 / 2 for the box
// head, which is what lets the face, the headwear and the mirrored details use fixed x values. The
// bottoms lie at 16 or 16.5, below the torso's top edge at 15, so head and body overlap without a
// gap.
constexpr std::array<Head, RobotPainter::CHARACTERS> HEADS = {{
    {6, 3, 18, 13.5},  // 0 round dome with an antenna
    {6, 3.5, 18, 13},  // 1 round with cat ears
    {5.5, 3, 19, 13},  // 2 box with bolts
    {5, 4, 20, 12},    // 3 wide capsule with a crest
    {7, 1.5, 16, 15},  // 4 egg with two antennae
    {6, 3, 18, 13},    // 5 octagon with fins
}};

// Draws the character's own feature first and the skull after it, so the skull hides the roots of
// ears, bolts, crest, antennae and fins. The highlight and shade at the end are placed from the
// box and so fit all the shapes.
void paintHeadShape(rt::Graphics& g, int robot, Rgb c) {
    // No bounds check here: the index must be 0 to 5, which paintBody ensures by clamping.
    const Head& h = HEADS[robot];
    const double r = h.left + h.width;
    switch (robot) {
        case 1: {  // ears behind the head
            // Each ear has its own solid call because polygon closes the fill. The paler inner
            // ears go on next, and the head ellipse then covers the lower part of both.
            solid(g, c);
            polygon(g, {{7, 8}, {7.5, 0.8}, {13, 4.5}});
            solid(g, c);
            polygon(g, {{23, 8}, {22.5, 0.8}, {17, 4.5}});
            flat(g, Palette::lighter(c, 0.55));
            polygon(g, {{8.3, 6.5}, {8.6, 2.6}, {11.5, 4.6}});
            flat(g, Palette::lighter(c, 0.55));
            polygon(g, {{21.7, 6.5}, {21.4, 2.6}, {18.5, 4.6}});
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
        }
        case 2:
            // The bolts are centred just outside the box edges, at 5.3 and 24.7, so the head drawn
            // afterwards leaves only their outer halves showing.
            solid(g, STEEL);
            g.drawCircle(h.left - 0.2, 10, 1.7);
            g.drawCircle(r + 0.2, 10, 1.7);
            g.endFill();
            solid(g, c);
            g.drawRoundRect(h.left, h.top, h.width, h.height, 6);
            g.endFill();
            break;
        case 3:
            solid(g, shade(c));
            polygon(g, {{11, 5}, {12, 0.8}, {14, 4.2}, {15, 0.2}, {16, 4.2}, {18, 0.8}, {19, 5}});
            solid(g, c);
            g.drawRoundRect(h.left, h.top, h.width, h.height, 12);
            g.endFill();
            break;
        case 4:
            // The stalks are bare strokes, so the outline colour is set directly; the solid call
            // after them opens the fill for the tips.
            g.lineStyle(1, ink(c));
            g.moveTo(11.5, 3);
            g.lineTo(8.5, 0.4);
            g.moveTo(18.5, 3);
            g.lineTo(21.5, 0.4);
            solid(g, shine(c));
            g.drawCircle(8.3, 0.6, 1.3);
            g.drawCircle(21.7, 0.6, 1.3);
            g.endFill();
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
        case 5:
            solid(g, shade(c));
            polygon(g, {{6.5, 7.5}, {3, 9.5}, {6.5, 11.5}});
            solid(g, shade(c));
            polygon(g, {{23.5, 7.5}, {27, 9.5}, {23.5, 11.5}});
            solid(g, c);
            polygon(
                g,
                {{10, 3}, {20, 3}, {24, 6.5}, {24, 12.5}, {20, 16}, {10, 16}, {6, 12.5}, {6, 6.5}});
            break;
        // Character 0 lands here: the round dome with a single antenna.
        default:
            g.lineStyle(1, ink(c));
            g.moveTo(15, 3);
            g.lineTo(15, 1.2);
            solid(g, Palette::lighter(c, 0.6));
            g.drawCircle(15, 1.2, 1.5);
            g.endFill();
            solid(g, c);
            g.drawEllipse(h.left, h.top, h.width, h.height);
            g.endFill();
            break;
    }
    // one highlight and one shade on every head
    flat(g, shine(c), 0.8);
    // Size and offset follow the box: the 18 by 13.5 dome gets a highlight about 6.3 wide and 3
    // high, starting at (8.5, 4.2).
    g.drawEllipse(h.left + 2.5, h.top + 1.2, h.width * 0.35, h.height * 0.22);
    g.endFill();
    const double bottom = h.top + h.height;
    // A crescent between two curves that share their end points. For the dome the ends lie at y
    // 13.5 and the control points at 17.1 and 15.1; a quadratic curve reaches halfway to its
    // control point, so the edges pass y 15.3 and 14.3 and the shade is one unit thick in the
    // middle.
    flat(g, shade(c), 0.9);
    g.moveTo(h.left + 3, bottom - 3);
    g.curveTo(15, bottom + 0.6, r - 3, bottom - 3);
    g.curveTo(15, bottom - 1.4, h.left + 3, bottom - 3);
    g.endFill();
}

// The face sits at the same coordinates for every character, with the visor from y 7.5 to 13.5, so
// a new head shape has to leave room for it there. It goes on after the head, which would
// otherwise cover it.
void paintFace(rt::Graphics& g, int robot, Facing facing, Rgb c) {
    const Rgb visor = robot == 5 ? 0xd62839 : VISOR;
    // Seen from behind there is no visor or eye, so this view draws its own details and leaves
    // early.
    if (facing == Facing::Up) {
        // back of the head: a seam and a round vent
        g.lineStyle(1, shade(c));
        g.moveTo(15, 5);
        g.lineTo(15, 9);
        flat(g, shade(c));
        g.drawCircle(15, 11.5, 2.2);
        g.endFill();
        g.lineStyle(1, ink(c));
        g.moveTo(13.8, 11.5);
        g.lineTo(16.2, 11.5);
        return;
    }
    const bool side = facing == Facing::Side;
    // The side visor is shorter and pushed to x 14.5 to 24, toward the front edge of the head, and
    // holds one eye instead of two.
    solid(g, visor);
    if (side)
        g.drawRoundRect(14.5, 7.5, 9.5, 6, 5);
    else
        g.drawRoundRect(8.5, 7.5, 13, 6, 5);
    g.endFill();
    flat(g, EYE);
    if (side) {
        g.drawEllipse(19, 8.6, 2.8, 3.6);
    } else {
        g.drawEllipse(10.6, 8.6, 2.8, 3.6);
        g.drawEllipse(16.6, 8.6, 2.8, 3.6);
    }
    g.endFill();
    // Each glint sits 0.5 right of and 1 above the centre of its eye: the side eye is centred at
    // (20.4, 10.4) and its glint at (20.9, 9.4). Moving an eye means moving its glint by the same
    // amount.
    flat(g, 0xffffff);
    if (side)
        g.drawCircle(20.9, 9.4, 0.6);
    else {
        g.drawCircle(12.5, 9.4, 0.6);
        g.drawCircle(18.5, 9.4, 0.6);
    }
    g.endFill();
}

// The body is 12 wide from front and back but 10 from the side, centred on x = 15 both ways. Shade
// and highlight are measured from x and w so they follow the width.
void paintTorso(rt::Graphics& g, Facing facing, Rgb c) {
    const bool side = facing == Facing::Side;
    const double x = side ? 10 : 9, w = side ? 10 : 12;
    solid(g, c);
    g.drawRoundRect(x, 15, w, 9, 6);
    g.endFill();
    flat(g, shade(c));
    g.drawRoundRect(x + 1.5, 21, w - 3, 2.3, 2.3);
    g.endFill();
    flat(g, shine(c), 0.8);
    g.drawEllipse(x + 1.5, 16, w * 0.35, 2.4);
    g.endFill();
    // The light on the chest shows which way the robot faces: centred from the front, moved
    // forward to 17.6 from the side, and replaced by two vent lines on the back.
    if (facing == Facing::Down) {
        solid(g, Palette::lighter(c, 0.75));
        g.drawCircle(15, 19.3, 1.8);
        g.endFill();
    } else if (side) {
        solid(g, Palette::lighter(c, 0.75));
        g.drawCircle(17.6, 19.3, 1.3);
        g.endFill();
    } else {
        g.lineStyle(1, shade(c));
        g.moveTo(13, 18.2);
        g.lineTo(17, 18.2);
        g.moveTo(13, 20);
        g.lineTo(17, 20);
    }
}

// Called once before and once after the torso. In the side view each call paints one hand, the far
// one behind the body and the near one over it; in the other views both hands belong to the front
// call.
void paintHands(rt::Graphics& g, Facing facing, Rgb c, bool front) {
    solid(g, shade(c));
    if (facing == Facing::Side) {
        // The positions come from the same anchors other code can query, so a hand painted here
        // coincides with one placed at the anchor.
        const auto a = front ? RobotPainter::hand(facing) : RobotPainter::offHand(facing);
        g.drawCircle(a.x, a.y, 2.5);
    } else if (front) {
        // These two positions repeat the front and back values of hand and offHand; if the anchors
        // move, these must move with them.
        g.drawCircle(7.3, 20, 2.6);
        g.drawCircle(22.7, 20, 2.6);
    }
    g.endFill();
}

// --- outfits. Each is drawn in two layers: behind the body (capes) and in front of it.

void capeBehind(rt::Graphics& g, Facing facing) {
    // This layer is painted before everything else of the body, so only the parts that stick out
    // past the torso stay visible. Front and back views share one trapezoid.
    solid(g, CAPE);
    if (facing == Facing::Side) {
        // a broad drape from both shoulders with a wavy hem, billowing behind
        g.moveTo(18, 14.5);
        g.lineTo(10, 14);
        g.curveTo(5, 17, 2, 25);
        g.curveTo(4, 27, 6, 25.8);
        g.curveTo(8, 27.3, 10, 26);
        g.curveTo(12, 27.3, 14.5, 25.5);
        g.lineTo(18, 14.5);
        g.endFill();
        g.lineStyle(1, Palette::darker(CAPE, 0.3));  // folds
        g.moveTo(9, 16.5);
        g.curveTo(6.5, 20, 6, 25.5);
        g.moveTo(12, 16.5);
        g.curveTo(10.5, 21, 10, 26);
        // Clears the fold colour so that no stroke style is left behind for the next shape.
        g.lineStyle();
    } else
        polygon(g, {{8.5, 14.5}, {21.5, 14.5}, {26.5, 25.5}, {15, 27}, {3.5, 25.5}});
}

// The part of the cape over the body. From behind it is the whole cape, covering the torso but not
// the hands or head, which are painted later; otherwise it is only the clasp, plus a collar in the
// side view.
void capeFront(rt::Graphics& g, Facing facing) {
    if (facing == Facing::Up) {
        solid(g, CAPE);
        g.moveTo(9.5, 15);
        g.lineTo(20.5, 15);
        g.lineTo(24, 25.5);
        g.curveTo(15, 27.5, 6, 25.5);
        g.lineTo(9.5, 15);
        g.endFill();
        g.lineStyle(1, Palette::darker(CAPE, 0.3));
        g.moveTo(13, 17);
        g.lineTo(12, 25);
        g.moveTo(17, 17);
        g.lineTo(18, 25);
        return;
    }
    if (facing == Facing::Side) {
        solid(g, CAPE);  // the collar round the neck, tied at the front
        g.drawRoundRect(10, 14, 10.5, 2.6, 2.6);
        g.endFill();
    }
    solid(g, GOLD);
    g.drawCircle(facing == Facing::Side ? 19.5 : 15, 15.6, 1.4);
    g.endFill();
}

// top is the y of the head's upper edge, and everything is offset from it. With top = 3 the
// cylinder runs from -4.5 to 3, so the hat reaches above y 0.
void hat(rt::Graphics& g, double top) {
    solid(g, HAT);
    g.drawRoundRect(10.5, top - 7.5, 9, 7.5, 2.5);
    g.endFill();
    flat(g, 0xff5d73);  // a bright band keeps the hat readable on any floor and any head
    g.drawRect(11, top - 3.4, 8, 2.2);
    g.endFill();
    flat(g, 0xffd6dc);
    g.drawRect(11, top - 3.4, 8, 0.6);
    g.endFill();
    // The brim comes after the cylinder and the band so that it overlaps their lower edge. It
    // spans top - 1.5 to top + 1.9 and sits slightly down over the forehead.
    solid(g, HAT);
    g.drawEllipse(7.5, top - 1.5, 15, 3.4);
    g.endFill();
    flat(g, 0x5a5a70, 0.9);
    g.drawRect(12, top - 6.5, 1.5, 3);
    g.endFill();
}

// The base dips 1.8 below top, so the crown rests on the curve of the head rather than on its
// highest point. It is 12 wide at most, narrower than the narrowest head at 16, and so fits each
// of them.
void crown(rt::Graphics& g, double top) {
    solid(g, GOLD);
    polygon(g, {{9.5, top + 1.8},
                {9, top - 4.5},
                {12.2, top - 1.5},
                {15, top - 6},
                {17.8, top - 1.5},
                {21, top - 4.5},
                {20.5, top + 1.8}});
    flat(g, 0xe63946);
    g.drawCircle(15, top - 0.3, 1.2);
    g.endFill();
    flat(g, 0x3a86ff);
    g.drawCircle(11.3, top + 0.3, 0.8);
    g.drawCircle(18.7, top + 0.3, 0.8);
    g.endFill();
    // The pearls use the same coordinates as the three upper points of the outline above, and both
    // must change together.
    flat(g, 0xfff3b0);
    g.drawCircle(15, top - 6, 0.9);
    g.drawCircle(9, top - 4.5, 0.8);
    g.drawCircle(21, top - 4.5, 0.8);
    g.endFill();
}

// Two kinds of y value are mixed on purpose: crest and dome follow top, while brow, guards and
// opening are fixed because paintFace puts the visor at a fixed height. Making them all relative
// to top would slide the brow over or off the eyes on some heads.
void helmet(rt::Graphics& g, Facing facing, double top) {
    // a knight's helm: a fitted dome with a brow ridge and cheek or neck guards, and a crest of
    // feathers on top, so it never reads as a lid
    const Rgb steelShade = Palette::darker(STEEL, 0.18);
    const Rgb plumeShade = Palette::darker(0xe63946, 0.3);
    if (facing == Facing::Side) {
        solid(g, 0xe63946);  // crest sweeping back and down
        g.moveTo(17, top - 1);
        g.curveTo(15, top - 7.5, 7, top - 5.5);
        g.curveTo(2.5, top - 4, 1.5, top + 4);
        g.curveTo(4.5, top - 0.5, 9, top - 1);
        g.lineTo(17, top - 1);
        g.endFill();
        // Only a stroke for the feather line; the dome painted next covers the root of the crest.
        g.lineStyle(1, plumeShade);
        g.moveTo(14, top - 4.5);
        g.curveTo(9, top - 4.5, 5, top - 1.5);
        solid(g, STEEL);  // dome with the neck guard flaring at the back
        g.moveTo(24.5, 7.5);
        g.curveTo(24.5, top - 1.5, 15, top - 1.5);
        g.curveTo(5.5, top - 1.5, 5.5, 8);
        g.lineTo(4, 13.5);
        g.lineTo(8, 13);
        g.lineTo(9, 8.5);
        g.lineTo(24.5, 7.5);
        g.endFill();
        solid(g, steelShade);  // brow ridge jutting over the eyes
        polygon(g, {{9, 6.8}, {26.5, 6.3}, {25.5, 8.6}, {9, 9}});
    } else {
        const bool back = facing == Facing::Up;
        solid(g, 0xe63946);  // upright crest
        g.drawRoundRect(13, top - 8, 4, 8.5, 4);
        g.endFill();
        g.lineStyle(1, plumeShade);
        g.moveTo(15, top - 7);
        g.lineTo(15, top - 1);
        solid(g, STEEL);  // dome and cheek guards down the sides of the face
        // The dome spans x 4.8 to 25.2, just wider than the widest head, which runs from 5 to 25.
        g.moveTo(4.8, 14);
        g.lineTo(4.8, 8);
        g.curveTo(4.8, top - 2, 15, top - 2);
        g.curveTo(25.2, top - 2, 25.2, 8);
        g.lineTo(25.2, 14);
        g.lineTo(21.5, 12.5);
        // The opening runs from x 8.5 to 21.5, the exact width of the front visor. Seen from the
        // front its upper edge is at 8.5 so the face shows; seen from behind it drops to 12.5 and
        // steel covers the back of the head.
        g.lineTo(21.5, back ? 12.5 : 8.5);
        g.lineTo(8.5, back ? 12.5 : 8.5);
        g.lineTo(8.5, 12.5);
        g.lineTo(4.8, 14);
        g.endFill();
        solid(g, steelShade);
        g.drawRoundRect(4.3, 6.6, 21.4, 2.4, 2.4);
        g.endFill();
        if (!back) {  // nose guard
            solid(g, steelShade);
            g.drawRoundRect(14, 7, 2, 5, 1.5);
            g.endFill();
        }
    }
    flat(g, 0xffffff, 0.7);
    g.drawEllipse(8, top - 0.5, 5, 2.2);
    g.endFill();
    // Painted last, over the joint between crest and dome.
    solid(g, GOLD);  // the crest's holder
    g.drawCircle(facing == Facing::Side ? 16 : 15, top - 1.2, 1.3);
    g.endFill();
}

// The loose end goes first so that the neck band covers where it starts. paintBody calls this
// after the hands but before the head, so the chin lies over the upper edge of the band.
void scarf(rt::Graphics& g, Facing facing) {
    // the loose end flies out in the wind, past the body's outline
    solid(g, SCARF);
    if (facing == Facing::Side)
        polygon(g, {{11, 15}, {3.5, 16.5}, {1.5, 20}, {4.5, 18.8}, {11.5, 17.5}});
    else if (facing == Facing::Up)
        polygon(g, {{12, 16}, {4, 14.5}, {2, 18}, {5, 17.2}, {12.5, 18}});
    else
        polygon(g, {{18, 16}, {26, 14.5}, {28, 18}, {25, 17.2}, {17.5, 18}});
    // The stripe on the loose end sits near its free tip and changes x with the view, since the
    // end flies right from the front and left in the other two views.
    flat(g, SCARF_STRIPE);
    if (facing == Facing::Down)
        g.drawRect(24, 15, 1.2, 2.6);
    else
        g.drawRect(facing == Facing::Up ? 4.8 : 4.2, 15.3, 1.2, 2.6);
    g.endFill();
    const bool side = facing == Facing::Side;
    solid(g, SCARF);
    g.drawRoundRect(side ? 9.5 : 8, 14.6, side ? 11 : 14, 3.8, 3.8);
    g.endFill();
    flat(g, SCARF_STRIPE);
    for (double x : {11.0, 15.0, 19.0}) g.drawRect(x - 0.6, 15.2, 1.2, 2.7);
    g.endFill();
}

// Replaces the look of the torso but lies under the hands, which paintBody adds afterwards. Plates
// set their line style directly instead of calling solid, because they need a golden rim and not
// the darker tone of their own fill.
void armour(rt::Graphics& g, Facing facing) {
    constexpr Rgb RIM = 0xa8861a;
    const Rgb plate = Palette::darker(STEEL, 0.1);
    if (facing == Facing::Side) {
        // a breastplate that bulges forward, a belt, a skirt of plates and a layered pauldron
        g.lineStyle(1, RIM);
        g.beginFill(STEEL);
        g.moveTo(10, 15);
        g.lineTo(17, 14.8);
        g.curveTo(24, 16.5, 22, 21.5);
        g.lineTo(20.5, 23);
        g.lineTo(10, 23);
        g.curveTo(8.8, 19, 10, 15);
        g.endFill();
        flat(g, 0xffffff, 0.6);
        g.drawEllipse(16, 16.3, 3.8, 2);
        g.endFill();
        // The gleam above switched the outline off, so the rim has to be set again before the
        // skirt.
        g.lineStyle(1, RIM);
        // The plates start at x 10.5, 14 and 17.5 and are 3.6 wide, so neighbours overlap by 0.1
        // and leave no gap. The belt follows and hides the seam with the breastplate.
        for (double x : {11.0, 14.5, 18.0}) {
            g.beginFill(plate);
            g.drawRoundRect(x - 0.5, 22.5, 3.6, 3, 1);
            g.endFill();
        }
        solid(g, GOLD);
        g.drawRect(9.8, 21.5, 11, 1.5);
        g.endFill();
        // Needed again because the belt's solid call changed the outline to a tone of gold.
        g.lineStyle(1, RIM);
        g.beginFill(plate);  // the pauldron below the head, two plates deep
        g.drawEllipse(9, 15.2, 8.5, 5.5);
        g.endFill();
        g.beginFill(plate);
        g.drawEllipse(9.5, 18.6, 7.5, 3.4);
        g.endFill();
        flat(g, 0xffffff, 0.55);
        g.drawEllipse(10.5, 16.8, 3.5, 1.4);
        g.endFill();
        return;
    }
    g.lineStyle(1, RIM);
    g.beginFill(STEEL);
    g.drawRoundRect(7.8, 15, 14.4, 8.5, 4);
    g.endFill();
    flat(g, 0xffffff, 0.6);
    g.drawEllipse(10.8, 16, 3.5, 2);
    g.endFill();
    if (facing == Facing::Down) {
        solid(g, GOLD);
        polygon(g, {{15, 16.8}, {16.8, 19}, {15, 21.2}, {13.2, 19}});
    }
    solid(g, GOLD);  // belt
    g.drawRect(8, 21.3, 14, 1.5);
    g.endFill();
    // shoulder pads
    g.lineStyle(1, RIM);
    // The pads are mirrored about x = 15, covering 3.2 to 11.2 and 18.8 to 26.8. Each reaches past
    // the breastplate, which widens the shoulders.
    g.beginFill(plate);
    g.drawEllipse(3.2, 14.6, 8, 4.6);
    g.drawEllipse(18.8, 14.6, 8, 4.6);
    g.endFill();
}

// --- rides. Each is bigger than its rider: seen from the side it runs past the cell on both
// ends, seen from the front or back it is wider than the robot.

constexpr Rgb MOTO = 0xe63946;
constexpr Rgb TYRE = 0x2b2d42;
constexpr Rgb CHROME = 0xdfe6ee;
constexpr Rgb KART = 0xffb703;
constexpr Rgb GLASS = 0xbde0fe;
constexpr Rgb DRAGON = 0x2a9d8f;
constexpr Rgb WING = 0x7b2cbf;
constexpr Rgb HORN = 0xffd166;
// A golden frog: far from the green character so the two never blend.
constexpr Rgb FROG = 0xf6c445;
constexpr Rgb FROG_SPOT = 0xd9822b;
constexpr Rgb LAMP = 0xfff3b0;
constexpr Rgb TAIL_LAMP = 0xff4d4d;

// Centred on (x, y). From the side it is a tyre with hub and axle; otherwise only the tread shows,
// half as wide as it is high: r = 4.5 gives a strip 4.5 wide and 9 tall.
void wheel(rt::Graphics& g, double x, double y, double r, bool side) {
    solid(g, TYRE);
    if (side)
        g.drawCircle(x, y, r);
    else
        g.drawRoundRect(x - r * 0.5, y - r, r, r * 2, r);
    g.endFill();
    if (!side) return;
    solid(g, CHROME);
    g.drawCircle(x, y, r * 0.5);
    g.endFill();
    flat(g, Palette::darker(CHROME, 0.35));
    g.drawCircle(x, y, r * 0.18);
    g.endFill();
}

// The outline is set directly so that it is a tone of the lamp's own colour at 0.5. The glint
// scales with r and sits up and to the left.
void lamp(rt::Graphics& g, double x, double y, double r, Rgb c) {
    g.lineStyle(1, Palette::darker(c, 0.5));
    g.beginFill(c);
    g.drawCircle(x, y, r);
    g.endFill();
    flat(g, 0xffffff, 0.9);
    g.drawCircle(x - r * 0.3, y - r * 0.3, r * 0.35);
    g.endFill();
}

// Three stacked discs: lid at the full radius, white at 0.7 and pupil at 0.38. The visible ring of
// lid is what joins the eye to a head of the same colour.
void eyeBall(rt::Graphics& g, double x, double y, double r, Rgb lid) {
    solid(g, lid);
    g.drawCircle(x, y, r);
    g.endFill();
    flat(g, 0xffffff);
    g.drawCircle(x, y, r * 0.7);
    g.endFill();
    flat(g, 0x1b1b1b);
    g.drawCircle(x, y + r * 0.1, r * 0.38);
    g.endFill();
}

// From the side the back layer holds wheels, exhaust, engine, frame and seat, and the front layer
// the parts that cover the rider's legs and hands. From front or back everything is in the front
// layer, and the back call draws nothing.
void motorcycle(rt::Graphics& g, Facing f, int pose, bool front) {
    // Any non-zero pose lowers the bodywork by 0.6 while wheels and front fender keep their place,
    // so alternating poses look like springs working. Parts fixed to the frame need + b.
    const double b = pose ? 0.6 : 0;
    if (f == Facing::Side) {
        if (!front) {
            wheel(g, 3.5, 24.5, 5, true);
            wheel(g, 27, 24.5, 5, true);
            solid(g, CHROME);  // exhaust
            g.drawRoundRect(-1.5, 21.5 + b, 13, 2.6, 2.6);
            g.endFill();
            solid(g, 0x4a4e69);  // engine
            g.drawRoundRect(10, 19.5 + b, 9, 6, 2);
            g.endFill();
            solid(g, MOTO);  // frame and rear fender
            polygon(g,
                    {{-2.5, 19 + b}, {3.5, 16.8 + b}, {20, 18 + b}, {18, 21 + b}, {2, 20.5 + b}});
            solid(g, 0x22223b);  // seat
            g.drawRoundRect(3, 15.8 + b, 11, 3, 3);
            g.endFill();
            return;
        }
        g.lineStyle(2, 0x4a4e69);  // fork up to the bars the rider holds
        // The lower end stays on the front axle at (27, 24.5) while the upper end moves with the
        // frame, so the fork shortens as the bike dips.
        g.moveTo(27, 24.5);
        g.lineTo(23, 13.5 + b);
        solid(g, MOTO);  // tank
        g.moveTo(14, 17 + b);
        g.curveTo(17, 13.8 + b, 23, 15 + b);
        g.lineTo(22, 19.5 + b);
        g.lineTo(14, 19.5 + b);
        g.lineTo(14, 17 + b);
        g.endFill();
        flat(g, 0xffffff, 0.6);
        g.drawEllipse(16, 15.2 + b, 4, 1.4);
        g.endFill();
        solid(g, MOTO);  // front fender
        g.moveTo(22.5, 21);
        g.curveTo(27, 17.5, 31, 21);
        g.lineTo(29.5, 21.5);
        g.curveTo(27, 19.5, 24, 21.5);
        g.lineTo(22.5, 21);
        g.endFill();
        g.lineStyle(1.6, 0x22223b);  // handlebar
        g.moveTo(23, 13.5 + b);
        g.lineTo(20.5, 13 + b);
        lamp(g, 25.8, 15.6 + b, 1.9, LAMP);
        return;
    }
    const bool down = f == Facing::Down;
    if (!front) return;
    wheel(g, 15, 25, 4.5, false);
    solid(g, MOTO);  // fender over the wheel
    g.drawRoundRect(12, 19.5 + b, 6, 3.5, 2.5);
    g.endFill();
    g.lineStyle(1.8, 0x22223b);  // handlebars with their mirrors
    g.moveTo(2.5, 15 + b);
    g.lineTo(27.5, 15 + b);
    g.lineStyle(1, 0x4a4e69);
    g.moveTo(4.5, 15 + b);
    g.lineTo(3.5, 11.5 + b);
    g.moveTo(25.5, 15 + b);
    g.lineTo(26.5, 11.5 + b);
    // Each mirror is centred on the x of its stalk's end: 1.8 + 3.4 / 2 = 3.5 on the left and 24.8
    // + 1.7 = 26.5 on the right.
    solid(g, CHROME);
    g.drawEllipse(1.8, 9.8 + b, 3.4, 2.4);
    g.drawEllipse(24.8, 9.8 + b, 3.4, 2.4);
    g.endFill();
    solid(g, MOTO);  // fairing round the lamp, or the tail seen from behind
    polygon(g, {{8.5, 15.5 + b}, {21.5, 15.5 + b}, {19.5, 21.5 + b}, {10.5, 21.5 + b}});
    if (down) {
        lamp(g, 15, 18.3 + b, 2.6, LAMP);
    } else {
        lamp(g, 15, 17.8 + b, 1.6, TAIL_LAMP);
        solid(g, CHROME);  // twin exhausts
        g.drawRoundRect(5.5, 20 + b, 3, 6, 2);
        g.drawRoundRect(21.5, 20 + b, 3, 6, 2);
        g.endFill();
    }
}

void kart(rt::Graphics& g, Facing f, int pose, bool front) {
    const double b = pose ? 0.5 : 0;
    if (f == Facing::Side) {
        if (!front) {
            solid(g, Palette::darker(KART, 0.45));  // the far side of the open cockpit
            g.drawRoundRect(4, 15.5 + b, 16, 4, 2);
            g.endFill();
            return;
        }
        // The line style is set directly so the glass can have a translucent fill, which solid
        // does not offer. The body painted next covers the foot of the windscreen.
        g.lineStyle(1, Palette::darker(GLASS, 0.45));  // windscreen in front of the rider
        g.beginFill(GLASS, 0.55);
        polygon(g, {{19.5, 17.5 + b}, {17, 11.5 + b}, {18.5, 11.3 + b}, {22, 17.5 + b}});
        solid(g, KART);  // body: boot, door dip, bonnet and a rounded nose
        g.moveTo(-3.5, 17 + b);
        g.lineTo(6, 16.5 + b);
        g.curveTo(8, 18.5 + b, 13, 18.5 + b);
        g.curveTo(18, 18.5 + b, 20, 17 + b);
        g.lineTo(29, 17.5 + b);
        g.curveTo(33.5, 18 + b, 33.5, 23 + b);
        g.lineTo(33, 25.5 + b);
        g.lineTo(-3, 25.5 + b);
        g.curveTo(-4.5, 21 + b, -3.5, 17 + b);
        g.endFill();
        flat(g, Palette::lighter(KART, 0.55), 0.9);
        g.drawRoundRect(-1.5, 18 + b, 7, 1.5, 1.5);
        g.drawRoundRect(21, 18.5 + b, 8, 1.5, 1.5);
        g.endFill();
        flat(g, 0xffffff);  // racing stripe
        g.drawRect(-3, 21 + b, 35.5, 1.3);
        g.endFill();
        // The arches move with the body and the wheels do not. At radius 5.6 against 4.5 an arch
        // still surrounds its wheel when shifted by 0.5, since 4.5 + 0.5 is less than 5.6; a
        // larger bounce would need larger arches.
        flat(g, shade(KART));  // wheel arches
        g.drawCircle(3.5, 25.5 + b, 5.6);
        g.drawCircle(25.5, 25.5 + b, 5.6);
        g.endFill();
        wheel(g, 3.5, 25.5, 4.5, true);
        wheel(g, 25.5, 25.5, 4.5, true);
        lamp(g, 32, 19.8 + b, 1.3, LAMP);
        lamp(g, -3, 18.8 + b, 1, TAIL_LAMP);
        return;
    }
    const bool down = f == Facing::Down;
    if (!front) {
        // The body covers the upper part of these tyres down to about y 26, so only their lower
        // ends show beneath it.
        wheel(g, 1.5, 24.5, 4, false);
        wheel(g, 28.5, 24.5, 4, false);
        return;
    }
    g.lineStyle(1, Palette::darker(GLASS, 0.45));
    g.beginFill(GLASS, 0.45);
    polygon(g, {{6, 17 + b}, {8, 12.5 + b}, {22, 12.5 + b}, {24, 17 + b}});
    solid(g, KART);
    g.drawRoundRect(-1, 16.5 + b, 32, 9.5, 7);
    g.endFill();
    flat(g, Palette::lighter(KART, 0.55), 0.9);
    g.drawRoundRect(1.5, 17.3 + b, 27, 1.6, 1.6);
    g.endFill();
    flat(g, shade(KART));
    g.drawRoundRect(0.5, 23.2 + b, 29, 2, 2);
    g.endFill();
    if (down) {
        solid(g, 0x3d405b);  // grille between the headlamps
        g.drawRoundRect(10, 19.5 + b, 10, 4, 2);
        g.endFill();
        lamp(g, 4.5, 21 + b, 2, LAMP);
        lamp(g, 25.5, 21 + b, 2, LAMP);
    } else {
        solid(g, 0xffffff);  // number plate between the tail lamps
        g.drawRoundRect(11, 20 + b, 8, 3.2, 1);
        g.endFill();
        lamp(g, 4.5, 20.5 + b, 1.6, TAIL_LAMP);
        lamp(g, 25.5, 20.5 + b, 1.6, TAIL_LAMP);
    }
    solid(g, CHROME);  // bumper
    g.drawRoundRect(-0.5, 25 + b, 31, 2, 2);
    g.endFill();
}

// dir is -1 for left or 1 for right and mirrors all x offsets. flap is added to y, so a larger
// value lowers the wing: from (9, 19) to the left, the upper joint is at (3, 7) with flap 0 and at
// (3, 10) with flap 3.
void wing(rt::Graphics& g, double sx, double sy, double dir, double flap, Rgb c) {
    // a bat wing from the shoulder (sx, sy), spread to the side `dir` and up
    solid(g, c);
    g.moveTo(sx, sy);
    g.lineTo(sx + dir * 6, sy - 12 + flap);
    g.lineTo(sx + dir * 14, sy - 9 + flap);
    // The rear corner takes only half the flap and the points near the shoulder none, so the wing
    // bends from its root instead of sliding down as a whole.
    g.curveTo(sx + dir * 11, sy - 6 + flap, sx + dir * 13, sy - 2 + flap * 0.5);
    g.curveTo(sx + dir * 9, sy - 2.5, sx + dir * 9, sy + 1);
    g.curveTo(sx + dir * 5, sy - 1, sx + dir * 2, sy + 3);
    g.lineTo(sx, sy);
    g.endFill();
    g.lineStyle(1, Palette::lighter(c, 0.35));
    // The ribs start at the same joint as the outline, including flap; changing one without the
    // other would detach them from the wing's edge.
    g.moveTo(sx + dir * 6, sy - 12 + flap);
    g.lineTo(sx + dir * 8.5, sy - 2.4);
    g.moveTo(sx + dir * 6, sy - 12 + flap);
    g.lineTo(sx + dir * 12.5, sy - 2.5 + flap * 0.5);
}

// Offsets are all relative to (x, y), roughly the middle of the skull. The horns go first so the
// skull hides their roots.
void dragonHead(rt::Graphics& g, double x, double y, bool side) {
    if (side) {
        solid(g, HORN);
        polygon(g, {{x - 2, y - 2.5}, {x - 6, y - 6}, {x - 1, y - 3.8}});
        solid(g, DRAGON);
        g.moveTo(x - 4, y - 2.5);
        g.curveTo(x, y - 4.5, x + 3, y - 2);
        g.lineTo(x + 6, y - 0.5);
        g.curveTo(x + 6.8, y + 2, x + 4.5, y + 2.8);
        g.lineTo(x - 2, y + 3.2);
        g.curveTo(x - 5, y + 1, x - 4, y - 2.5);
        g.endFill();
        flat(g, 0xffffff);
        g.drawCircle(x + 0.3, y - 1.2, 1.3);
        g.endFill();
        flat(g, 0x1b1b1b);
        g.drawCircle(x + 0.7, y - 1.2, 0.7);
        g.drawCircle(x + 5, y - 0.2, 0.4);
        g.endFill();
        g.lineStyle(1, ink(DRAGON));
        g.moveTo(x + 1, y + 1.6);
        g.lineTo(x + 5.5, y + 1.3);
        return;
    }
    solid(g, HORN);
    polygon(g, {{x - 3.5, y - 3}, {x - 6, y - 7.5}, {x - 1.5, y - 4}});
    solid(g, HORN);
    polygon(g, {{x + 3.5, y - 3}, {x + 6, y - 7.5}, {x + 1.5, y - 4}});
    solid(g, DRAGON);
    g.drawEllipse(x - 5, y - 4.5, 10, 8.5);
    g.endFill();
    solid(g, Palette::lighter(DRAGON, 0.3));  // snout toward the viewer
    g.drawEllipse(x - 3.2, y, 6.4, 4.2);
    g.endFill();
    eyeBall(g, x - 2.6, y - 1.8, 1.5, DRAGON);
    eyeBall(g, x + 2.6, y - 1.8, 1.5, DRAGON);
    flat(g, ink(DRAGON));
    g.drawCircle(x - 1.2, y + 1.6, 0.5);
    g.drawCircle(x + 1.2, y + 1.6, 0.5);
    g.endFill();
}

// pose only drives the wings. From the side, the far wing, tail, legs and body lie behind the
// rider, and neck, near wing and head in front; from front and back, the body and both wings lie
// behind.
void dragon(rt::Graphics& g, Facing f, int pose, bool front) {
    const double flap = pose ? 3 : 0;
    const Rgb belly = Palette::lighter(DRAGON, 0.5);
    if (f == Facing::Side) {
        if (!front) {
            // First and in a darker tone, so the body covers its root and it reads as the wing
            // farther away.
            wing(g, 11, 17, -1, flap, Palette::darker(WING, 0.25));  // the far wing
            solid(g, DRAGON);                                        // tail curling back to a spade
            g.moveTo(6, 20);
            g.curveTo(-2, 19, -4, 14);
            g.lineTo(-3, 20.5);
            g.curveTo(0, 23.5, 6, 24.5);
            g.lineTo(6, 20);
            g.endFill();
            solid(g, HORN);
            polygon(g, {{-4, 14}, {-6.5, 11}, {-2.5, 11.5}, {-2, 15}});
            solid(g, Palette::darker(DRAGON, 0.2));  // legs
            g.drawRoundRect(7, 24, 4, 5, 2);
            g.drawRoundRect(19, 24, 4, 5, 2);
            g.endFill();
            solid(g, DRAGON);
            g.drawEllipse(3, 17, 23, 10);
            g.endFill();
            flat(g, belly);
            g.drawEllipse(7, 23, 16, 3.5);
            g.endFill();
            return;
        }
        solid(g, DRAGON);  // neck up to the head at the front
        g.moveTo(19, 19);
        g.curveTo(24, 18, 25.5, 11);
        g.lineTo(29, 12);
        g.curveTo(28.5, 21, 24, 24);
        g.lineTo(19, 19);
        g.endFill();
        solid(g, HORN);  // spines along the back of the neck
        polygon(g, {{22.5, 16.5}, {24.5, 14.2}, {24, 17.2}});
        // Placed between neck and head: it overlaps the neck, and the head stays clear of it.
        wing(g, 13, 18, -1, flap, WING);  // the near wing
        dragonHead(g, 28, 10.5, true);
        return;
    }
    const bool down = f == Facing::Down;
    if (!front) {
        wing(g, 9, 19, -1, flap, WING);
        wing(g, 21, 19, 1, flap, WING);
        solid(g, DRAGON);
        g.drawEllipse(4, 15, 22, 13);
        g.endFill();
        flat(g, Palette::lighter(DRAGON, 0.35), 0.8);
        g.drawEllipse(7, 16, 9, 3);
        g.endFill();
        if (!down) {
            solid(g, HORN);  // horns over the rider's head, the head looking away
            polygon(g, {{11, 3}, {9.5, -2}, {13, 2}});
            solid(g, HORN);
            polygon(g, {{19, 3}, {20.5, -2}, {17, 2}});
        }
        return;
    }
    if (down) {
        dragonHead(g, 15, 23, false);
        return;
    }
    solid(g, DRAGON);  // the tail toward the viewer
    polygon(g, {{12, 24}, {18, 24}, {16, 31}, {14, 31}});
    solid(g, HORN);
    polygon(g, {{15, 29.5}, {18, 32.5}, {15, 35}, {12, 32.5}});
}

void frog(rt::Graphics& g, Facing f, int pose, bool front) {
    // pose 0 sits, 1 crouches before and after a hop, 2 leaps with the legs stretched
    const double low = pose == 1 ? 1.2 : 0;
    const bool leap = pose == 2;
    const Rgb belly = Palette::lighter(FROG, 0.6);
    if (f == Facing::Side) {
        if (!front) {
            solid(g, FROG);  // body, head at the front
            g.moveTo(0, 24);
            g.curveTo(0, 14 + low, 14, 14 + low);
            g.curveTo(24, 13 + low, 29, 20);
            g.curveTo(31, 25, 26, 26.5);
            g.lineTo(4, 27);
            g.curveTo(0, 27, 0, 24);
            g.endFill();
            flat(g, belly);
            g.drawEllipse(12, 22.5, 16, 4.2);
            g.endFill();
            flat(g, FROG_SPOT);
            g.drawCircle(5, 19 + low, 1.6);
            g.drawCircle(9.5, 16.5 + low, 1.1);
            g.endFill();
            return;
        }
        // This fill serves whichever shape follows. In the leap the polygon closes it; otherwise
        // the ellipse is closed by hand and a new fill is opened for the foot.
        solid(g, FROG);  // hind leg: folded thigh or stretched back
        if (leap) {
            polygon(g, {{10, 21}, {-2, 27}, {-8, 29}, {-8, 30.5}, {-1, 29.5}, {12, 25}});
        } else {
            // The height shrinks by as much as the top moves: 17.5 + 10 and 18.7 + 8.8 both end at
            // 27.5, so the thigh stays on the ground in the crouch.
            g.drawEllipse(-1, 17.5 + low, 13, 10 - low);
            g.endFill();
            solid(g, FROG);
            g.drawRoundRect(-3, 26.5, 12, 2.8, 2.8);
            g.endFill();
        }
        solid(g, FROG);  // front leg with toes
        if (leap)
            polygon(g, {{23, 23}, {30, 26}, {31.5, 25}, {32, 27.5}, {24, 26.5}});
        else
            polygon(g, {{22, 22}, {23.5, 28}, {26.5, 28.5}, {26.5, 29.5}, {21, 29.5}, {20, 23}});
        eyeBall(g, 24, 14 + low, 3.2, FROG);
        g.lineStyle(1, ink(FROG));  // mouth
        g.moveTo(24, 21.5);
        g.curveTo(27.5, 22.5, 29.5, 20);
        return;
    }
    const bool down = f == Facing::Down;
    if (!front) {
        solid(g, FROG);
        // The same trade as for the thigh: the lower edge stays at y 28 whether low is 0 or 1.2.
        g.drawEllipse(-1, 13 + low, 32, 15 - low);
        g.endFill();
        flat(g, FROG_SPOT);
        g.drawCircle(3.5, 19 + low, 1.5);
        g.drawCircle(26.5, 20 + low, 1.3);
        g.endFill();
        // From behind, the eyes belong to the back layer so that the rider covers them; from the
        // front they are added in the front layer instead.
        if (!down) {
            eyeBall(g, 6.5, 13.5 + low, 3, FROG);  // eyes seen from behind
            eyeBall(g, 23.5, 13.5 + low, 3, FROG);
        }
        return;
    }
    solid(g, FROG);  // legs: splayed in front, stretched out in a leap
    // dir mirrors one leg to both sides, starting from x 5 and x 25. In a leap the right leg
    // reaches out to (32, 29).
    for (double dir : {-1.0, 1.0}) {
        const double x = 15 + dir * 10;
        if (leap)
            polygon(g,
                    {{x - dir * 2, 22}, {x + dir * 7, 29}, {x + dir * 4, 30.5}, {x - dir * 3, 26}});
        else
            polygon(g, {{x - dir * 2, 21},
                        {x + dir * 3, 27.5},
                        {x + dir * 5.5, 28},
                        {x + dir * 5, 29.5},
                        {x - dir * 3.5, 29.5},
                        {x - dir * 4, 24}});
        // polygon closed the fill, so the next pass needs a new one. After the last pass this fill
        // is left empty, and the endFill below the loop closes it.
        solid(g, FROG);
    }
    g.endFill();
    // From behind the legs are all this layer holds; belly, eyes and mouth belong to the front
    // view.
    if (!down) return;
    flat(g, belly);
    g.drawEllipse(6, 21.5, 18, 5.5);
    g.endFill();
    eyeBall(g, 5, 14 + low, 3.4, FROG);
    eyeBall(g, 25, 14 + low, 3.4, FROG);
    g.lineStyle(1, ink(FROG));
    g.moveTo(8, 24);
    g.curveTo(15, 28, 22, 24);
}

constexpr Rgb HOVER = 0x48cae4;
constexpr Rgb SKIRT = 0x343a40;

// The fan in its round cage, seen from behind or from the side (`side`: a thin disc).
void hoverFan(rt::Graphics& g, double cx, double cy, double r, bool side, int pose) {
    // Centred on (cx, cy) with radius r. Side view gives a disc 4 units thick, and the other view
    // a full circle.
    solid(g, 0x495057);
    if (side)
        g.drawRoundRect(cx - 2, cy - r, 4, r * 2, 3);
    else
        g.drawCircle(cx, cy, r);
    g.endFill();
    flat(g, 0xadb5bd, 0.9);
    if (side) {
        g.drawRect(cx - 0.6, cy - r + 1, 1.2, r * 2 - 2);
    } else {
        // two blades, a quarter turn apart from pose to pose
        const double a = pose ? 0.8 : 0;
        for (int i = 0; i < 2; ++i) {
            const double t = a + i * M_PI / 2;
            const double dx = std::cos(t) * (r - 1.2), dy = std::sin(t) * (r - 1.2);
            polygon(g, {{cx - dx - dy * 0.2, cy - dy + dx * 0.2},
                        {cx + dx - dy * 0.2, cy + dy + dx * 0.2},
                        {cx + dx + dy * 0.2, cy + dy - dx * 0.2},
                        {cx - dx + dy * 0.2, cy - dy - dx * 0.2}});
        }
    }
    g.endFill();
    g.lineStyle(1, ink(0x495057));
    // A fully transparent fill lets the round rim be stroked again on top without covering what is
    // already painted inside it.
    g.beginFill(0, 0);
    if (!side) g.drawCircle(cx, cy, r);
    g.endFill();
    g.lineStyle();
}

void hovercraft(rt::Graphics& g, Facing f, int pose, bool front) {
    // it floats: a slow bob instead of wheels turning
    const double b = pose ? -0.6 : 0;
    // From the side the fan is the only part behind the rider; skirt and hull form the front layer
    // and hide the legs. The bob is negative, which lifts the craft by 0.6, and applies to all
    // parts since none touch the floor.
    if (f == Facing::Side) {
        if (!front) {
            hoverFan(g, 0.5, 15 + b, 6.5, true, pose);  // the fan behind the seat
            return;
        }
        solid(g, SKIRT);  // the air skirt, puffed out along the bottom
        g.drawRoundRect(-3.5, 22.5 + b, 37, 6.5, 6.5);
        g.endFill();
        solid(g, HOVER);  // hull: low at the back, a rounded bow
        g.moveTo(-2.5, 18 + b);
        g.lineTo(24, 17.5 + b);
        g.curveTo(32.5, 18 + b, 33, 23.5 + b);
        g.lineTo(-3, 24 + b);
        g.lineTo(-2.5, 18 + b);
        g.endFill();
        flat(g, Palette::lighter(HOVER, 0.55), 0.9);
        g.drawRoundRect(0, 18.6 + b, 22, 1.5, 1.5);
        g.endFill();
        flat(g, 0xffffff);
        g.drawRect(-2.5, 21.3 + b, 34.5, 1.2);
        g.endFill();
        lamp(g, 31.5, 20.5 + b, 1.2, LAMP);
        return;
    }
    const bool down = f == Facing::Down;
    if (!front) {
        // From the front the fan stands beyond the rider and belongs to this layer. From behind it
        // is nearest the viewer, so the front layer paints it last.
        if (down) hoverFan(g, 15, 11 + b, 7, false, pose);  // behind the rider
        return;
    }
    solid(g, SKIRT);
    g.drawRoundRect(-2.5, 22 + b, 35, 7, 7);
    g.endFill();
    solid(g, HOVER);
    g.drawRoundRect(-1, 16.5 + b, 32, 8, 6);
    g.endFill();
    flat(g, Palette::lighter(HOVER, 0.55), 0.9);
    g.drawRoundRect(1.5, 17.3 + b, 27, 1.6, 1.6);
    g.endFill();
    if (down) {
        lamp(g, 5, 20.5 + b, 1.8, LAMP);
        lamp(g, 25, 20.5 + b, 1.8, LAMP);
    } else {
        hoverFan(g, 15, 13 + b, 7, false, pose);  // seen from behind, in front of the rider
    }
}

}  // namespace

// Draws one layer of a ride: front = false is what lies behind the rider and front = true what
// covers them, so the rider has to be painted between the two calls. Any ride name not listed,
// including the empty one for walking, draws nothing.
void RobotPainter::paintRide(rt::Graphics& g, const std::string& ride, Facing facing, int pose,
                             bool front) {
    // The names are exact, case-sensitive keys and do not all describe the picture: "_Plane"
    // selects the motorcycle. paintDebris and riderLift compare the same strings, so a new ride
    // needs an entry in all three.
    if (ride == "_Plane")
        motorcycle(g, facing, pose, front);
    else if (ride == "_Car")
        kart(g, facing, pose, front);
    else if (ride == "_Dragon")
        dragon(g, facing, pose, front);
    else if (ride == "_Frog")
        frog(g, facing, pose, front);
    else if (ride == "_Hoovercraft")
        hovercraft(g, facing, pose, front);
}

// Centred on the origin, so the caller positions it. Three copies of one star are stacked, each
// smaller and paler than the one below.
void RobotPainter::paintCrashBurst(rt::Graphics& g) {
    // a jagged bang, white at the heart
    for (const auto& [r, c] :
         {std::pair<double, Rgb>{1.0, 0xff9f1c}, {0.6, 0xffe66d}, {0.3, 0xffffff}}) {
        g.lineStyle(r == 1.0 ? 1 : 0, 0xc1440e);
        g.beginFill(c);
        // Even points lie at radius 11 and odd ones at 5, giving eight spikes. Sixteen steps of an
        // eighth of pi make a full turn, so the 17th point falls back on the first and closes the
        // star; y is squashed to 0.8, or 8.8 at the tallest.
        for (int i = 0; i <= 16; ++i) {
            const double a = i * M_PI / 8, rr = (i % 2 ? 5 : 11) * r;
            const double x = std::cos(a) * rr, y = std::sin(a) * rr * 0.8;
            if (i == 0)
                g.moveTo(x, y);
            else
                g.lineTo(x, y);
        }
        g.endFill();
    }
    g.lineStyle();
}

// One fragment around the origin. Piece 0 of the motorcycle or kart is a whole wheel; otherwise
// odd pieces are four-sided shards and even ones triangles, both with a bolt beside them.
void RobotPainter::paintDebris(rt::Graphics& g, const std::string& ride, int piece) {
    if ((ride == "_Plane" || ride == "_Car") && piece == 0) {
        wheel(g, 0, 0, 3.5, true);
        return;
    }
    // The last two branches serve the dragon and also any name not listed: odd pieces take the
    // wing colour and even ones the body colour.
    const Rgb c = ride == "_Plane"         ? MOTO
                  : ride == "_Car"         ? KART
                  : ride == "_Frog"        ? FROG
                  : ride == "_Hoovercraft" ? HOVER
                  : piece % 2              ? WING
                                           : DRAGON;
    solid(g, c);
    if (piece % 2)
        polygon(g, {{-3, -1.5}, {2.5, -2.5}, {3, 1.5}, {-1.5, 2.5}});
    else
        polygon(g, {{-2.5, -2}, {3, 0}, {-2, 2.5}});
    solid(g, 0x8d99ae);  // a loose bolt
    g.drawCircle(4.5, 3, 1);
    g.endFill();
}

// Gives the rider's height on each ride in drawing units, and 0 on foot or for an unknown name.
// paintBody does not apply it, so the caller has to shift the rider.
double RobotPainter::riderLift(const std::string& ride) {
    if (ride == "_Frog") return 7;
    if (ride == "_Dragon") return 5;
    if (ride == "_Plane") return 4;
    if (ride == "_Car" || ride == "_Hoovercraft") return 3;
    return 0;
}

// Out-of-range numbers are clamped, not rejected: -1 gives the colour of character 0 and 9 that of
// character 5.
std::uint32_t RobotPainter::colour(int robot) {
    return Palette::ROBOT[static_cast<std::size_t>(std::clamp(robot, 0, CHARACTERS - 1))];
}

// Two see-through ellipses share the centre (15, 27.5), so the shadow darkens toward the middle:
// 0.12 at the edge and about 0.26 where both overlap, from 1 - 0.88 * 0.84. It must be painted
// before the robot, or it would tint the feet.
void RobotPainter::paintShadow(rt::Graphics& g) {
    g.lineStyle();
    g.beginFill(0x000000, 0.12);
    g.drawEllipse(4, 24.5, 22, 6);
    g.endFill();
    g.beginFill(0x000000, 0.16);
    g.drawEllipse(7, 25.5, 16, 4);
    g.endFill();
}

// Drawn around the origin, to be placed at the positions from foot or walkPose. All characters
// share the same foot, so robot has no effect.
void RobotPainter::paintFoot(rt::Graphics& g, int robot, Facing facing, bool kick) {
    (void)robot;
    const bool side = facing == Facing::Side;
    const double w = side ? 7.5 : 6.5, h = 4.2;
    if (kick) {
        solid(g, SHOE);
        // The shoe is one unit wider and 0.8 taller than the plain foot, so changing shoes alters
        // the picture but not the anchor.
        g.drawEllipse(-w / 2 - 0.5, -h / 2 - 0.3, w + 1, h + 0.8);
        g.endFill();
        flat(g, 0xffffff);
        g.drawRect(-w / 2, h / 2 - 1.2, w, 1);
        g.endFill();
        flat(g, 0xffffff, 0.8);
        g.drawCircle(side ? 1.5 : 0, -0.6, 0.8);
        g.endFill();
        return;
    }
    solid(g, FOOT);
    // From the side the foot is moved 0.8 forward, so the toes stick out ahead of the anchor.
    g.drawEllipse(-w / 2 + (side ? 0.8 : 0), -h / 2, w, h);
    g.endFill();
    flat(g, 0x6b7080, 0.9);
    g.drawEllipse(-w / 4, -h / 2 + 0.6, w / 2, 1.3);
    g.endFill();
}

// The calls run from back to front and their order matters: armour and cape cover the torso but
// not the hands, the scarf tucks under the head, and headwear comes last, over the face. Shadow,
// feet and ride are separate calls.
void RobotPainter::paintBody(rt::Graphics& g, const Look& look) {
    // The clamp also protects the lookups in HEADS, which are not checked; colour repeats it for
    // callers that come in directly.
    const int robot = std::clamp(look.robot, 0, CHARACTERS - 1);
    const Rgb c = colour(robot);
    const Facing f = look.facing;
    const double top = HEADS[robot].top;
    if (look.cloth == 2) capeBehind(g, f);
    // Only the side view has a hand behind the body. With look.hands off, neither pass runs and
    // the hands can be drawn on their own with paintHand.
    if (f == Facing::Side && look.hands) paintHands(g, f, c, false);
    paintTorso(g, f, c);
    if (look.cloth == 6) armour(g, f);
    if (look.cloth == 2) capeFront(g, f);
    if (look.hands) paintHands(g, f, c, true);
    if (look.cloth == 5) scarf(g, f);
    paintHeadShape(g, robot, c);
    paintFace(g, robot, f, c);
    // Numbers 2, 5 and 6 were handled above, inside the stack, because they lie under the head.
    // Zero and any unknown number leave the plain robot.
    switch (look.cloth) {
        case 1:
            hat(g, top);
            break;
        case 3:
            crown(g, top);
            break;
        case 4:
            helmet(g, f, top);
            break;
        default:
            break;
    }
}

// Centred on the origin. The side view is a thin ellipse, while front and back share one disc; the
// back is darker and has no star because its inner face is seen.
void RobotPainter::paintShield(rt::Graphics& g, Facing facing) {
    if (facing == Facing::Side) {
        solid(g, SHIELD);
        g.drawEllipse(-2.5, -5.5, 5, 11);
        g.endFill();
        flat(g, Palette::lighter(SHIELD, 0.5));
        g.drawEllipse(-1.2, -3.5, 2, 7);
        g.endFill();
        return;
    }
    const bool back = facing == Facing::Up;
    solid(g, back ? Palette::darker(SHIELD, 0.35) : SHIELD);
    g.drawCircle(0, 0, 5.2);
    g.endFill();
    g.lineStyle(1, back ? Palette::darker(SHIELD, 0.1) : Palette::lighter(SHIELD, 0.55));
    g.drawCircle(0, 0, 3.6);
    if (!back) {
        flat(g, 0xffffff);
        polygon(g, {{0, -2.6},
                    {0.8, -0.8},
                    {2.6, -0.7},
                    {1.2, 0.5},
                    {1.7, 2.4},
                    {0, 1.3},
                    {-1.7, 2.4},
                    {-1.2, 0.5},
                    {-2.6, -0.7},
                    {-0.8, -0.8}});
    }
}

// t is the progress of the effect, expected from 0 to 1, with the robot's middle at (15, 15). A
// negative t would not be valid, since it is converted to an unsigned index below.
void RobotPainter::paintInvincibilityBurst(rt::Graphics& g, double t) {
    // A see-through ring of light that opens out around the robot, its colour running through
    // the rainbow, with sparkles riding on it; the middle stays clear so the robot shows.
    static constexpr std::array<Rgb, 6> RAINBOW = {0xff5c5c, 0xffa94d, 0xffe66d,
                                                   0x7ae582, 0x5ecbff, 0xc77dff};
    // Brightness climbs from 0 to 1 by t = 0.15 and then falls as 1.15 - t, as the two 0.85
    // factors cancel: 0.65 at t = 0.5 and 0.15 at t = 1.
    const double cx = 15, cy = 15, fade = t < 0.15 ? t / 0.15 : 1 - (t - 0.15) / 0.85 * 0.85;
    const double radius = 10 + 8 * t;
    // The colours are run through twice. The factor is just under 12 so that t = 1 gives 11 and
    // the last colour; a full 12 would wrap round to the first one.
    const Rgb tint = RAINBOW[static_cast<std::size_t>(t * 11.99) % RAINBOW.size()];
    // Strokes of shrinking width on the same ellipse add up, so the ring is brightest along its
    // centre line and fades to both sides like a glow.
    for (const auto& [width, alpha] : {std::array<double, 2>{7, 0.12}, {4.5, 0.2}, {2.5, 0.35}}) {
        g.lineStyle(width, tint, alpha * fade);
        g.drawEllipse(cx - radius, cy - radius * 0.92, radius * 2, radius * 1.84);
    }
    g.lineStyle(1, 0xffffff, 0.8 * fade);
    g.drawEllipse(cx - radius, cy - radius * 0.92, radius * 2, radius * 1.84);
    // Sparkles are fills only; without this the white ring stroke would outline each of them.
    g.lineStyle();
    for (int i = 0; i < 8; ++i) {
        // Eight sparkles 45 degrees apart turn by 2.2 radians over the effect. Odd ones are
        // shifted by a further 0.3 and ride 1.5 outside the ring, even ones 1 inside, which breaks
        // up the regular spacing.
        const double a = i * M_PI / 4 + t * 2.2 + (i % 2) * 0.3;
        const double r = radius + (i % 2 ? 1.5 : -1);
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r * 0.92;
        const double twinkle = std::sin((t * 4 + i * 0.37) * M_PI);
        // The second factor swings between 0.6 and 1.2, so a sparkle shrinks but does not vanish.
        // The i * 0.37 in the phase keeps them from pulsing in step.
        const double s = (i % 2 ? 1.1 : 0.8) * (0.6 + 0.6 * std::abs(twinkle));
        g.beginFill(0xffffff, 0.35 * fade);
        g.drawCircle(x, y, 1.6 * s);
        g.endFill();
        g.beginFill(0xfff8d6, fade);
        g.moveTo(x, y - 2.4 * s);
        g.lineTo(x + 0.5 * s, y - 0.5 * s);
        g.lineTo(x + 2.4 * s, y);
        g.lineTo(x + 0.5 * s, y + 0.5 * s);
        g.lineTo(x, y + 2.4 * s);
        g.lineTo(x - 0.5 * s, y + 0.5 * s);
        g.lineTo(x - 2.4 * s, y);
        g.lineTo(x - 0.5 * s, y - 0.5 * s);
        g.lineTo(x, y - 2.4 * s);
        g.endFill();
    }
}

// A single hand around the origin, in the same shade and radius as the side-view hands of
// paintHands, for placing at an anchor or a walkPose position. An out-of-range robot is clamped by
// colour.
void RobotPainter::paintHand(rt::Graphics& g, int robot) {
    solid(g, shade(colour(robot)));
    g.drawCircle(0, 0, 2.5);
    g.endFill();
    flat(g, colour(robot), 0.9);
    g.drawCircle(-0.7, -0.8, 1.1);
    g.endFill();
}

// Where the robot's main hand is, in body coordinates. It changes screen side between front and
// back, 22.7 against 7.3, so it remains the same arm when the robot turns round.
RobotPainter::Anchor RobotPainter::hand(Facing facing) {
    switch (facing) {
        case Facing::Up:
            return {7.3, 20};
        case Facing::Side:
            return {19.8, 20.5};
        default:
            return {22.7, 20};
    }
}

// The other arm: the mirror of hand from front and back, and the far hand in the side view.
RobotPainter::Anchor RobotPainter::offHand(Facing facing) {
    switch (facing) {
        case Facing::Up:
            return {22.7, 20};
        case Facing::Side:
            return {10.5, 20};
        default:
            return {7.3, 20};
    }
}

// Foot position for the two-step walk. Unlike the hands, right means the right of the screen in
// both front and back views, at x 19.
RobotPainter::Anchor RobotPainter::foot(Facing facing, bool right, int pose) {
    // Pose 0 lifts the right foot and any other pose the left, so exactly one foot is up. From the
    // side in pose 0 the right foot is at (19, 24.6) and the left at (12, 25.6).
    const bool lifted = (pose == 0) == right;
    if (facing == Facing::Side) {
        // the right foot stands in front in the side view
        const double x = right ? 17.5 : 12.5;
        return {x + (lifted ? 1.5 : -0.5), lifted ? 24.6 : 25.6};
    }
    return {right ? 19.0 : 11.0, lifted ? 24.4 : 25.6};
}

// Positions for a smooth walk of WALK_FRAMES frames per full stride. The formulas are periodic, so
// frame WALK_FRAMES gives the same pose as frame 0 and the loop closes without a jump.
RobotPainter::WalkPose RobotPainter::walkPose(Facing facing, int frame) {
    // A foot at phase p stands on the floor sliding back over the first half turn and swings
    // forward, lifted, over the second; `ahead` is 1 at the front of the stride, -1 at the back.
    const double turn = 2 * M_PI * frame / WALK_FRAMES;
    struct Step {
        double ahead, lift;
    };
    auto step = [](double p) { return Step{std::cos(p), std::max(0.0, -std::sin(p))}; };
    // The feet are half a turn apart. At frame 0 the right is fully ahead and the left fully back,
    // both on the floor; a quarter turn later they pass each other with the left lifted highest.
    const Step right = step(turn), left = step(turn + M_PI);
    // Twice the angle makes the body rise once per step, so twice per stride: 0 when the legs are
    // spread and 1.2 when the feet pass. It is an upward amount, to be subtracted from y.
    const double bob = 1.2 * (1 - std::cos(2 * turn)) / 2;
    WalkPose pose{};
    pose.bob = bob;
    const Anchor hand0 = hand(facing), off0 = offHand(facing);
    if (facing == Facing::Side) {
        // facing right: ahead is +x; the right foot and the front hand are nearer the viewer
        pose.rightFoot = {16.2 + 3.4 * right.ahead, 25.6 - 3 * right.lift};
        pose.leftFoot = {13.2 + 3.4 * left.ahead, 25.4 - 3 * left.lift};
        // The near hand follows the left foot and the far hand the right, so arm and leg on the
        // same side swing in opposite directions. The last term raises a hand by 0.6 at both ends
        // of its swing. bob is already included, so hands must not be shifted again with the body.
        pose.hand = {hand0.x - 1.5 + 2.6 * left.ahead, hand0.y - bob - 0.6 * std::abs(left.ahead)};
        pose.offHand = {off0.x + 1.5 + 2.6 * right.ahead,
                        off0.y - bob - 0.6 * std::abs(right.ahead)};
        return pose;
    }
    // seen from the front a step forward comes down the screen, from the back it goes up
    const double toward = facing == Facing::Down ? 1 : -1;
    // With no sideways stride visible, x is fixed and the step shows as a small move in y: at
    // frame 0 facing down, the right foot is at 26.3 and the left at 24.9, and facing up the two
    // are swapped.
    pose.rightFoot = {19, 25.6 + toward * 0.7 * right.ahead - 2.6 * right.lift};
    pose.leftFoot = {11, 25.6 + toward * 0.7 * left.ahead - 2.6 * left.lift};
    // the hand on the right side of the robot swings with the left foot
    const bool handOnRight = hand0.x > 15;
    const Step& handStep = handOnRight ? left : right;
    const Step& offStep = handOnRight ? right : left;
    pose.hand = {hand0.x, hand0.y - bob + toward * 1.3 * handStep.ahead};
    pose.offHand = {off0.x, off0.y - bob + toward * 1.3 * offStep.ahead};
    return pose;
}

}  // namespace art
