#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };
enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Bevel, Miter };
enum class PathWinding { EvenOdd, NonZero };
// Commands of drawPath, numbered as in the original drawing API.
enum class PathCommand : int {
    NoOp = 0,
    MoveTo = 1,
    LineTo = 2,
    CurveTo = 3,
    WideMoveTo = 4,
    WideLineTo = 5,
    CubicCurveTo = 6
};

// The vector drawing API of a shape: calls are recorded and replayed with cairo.
//
// Semantics follow the original API: a fill started by beginFill takes every path drawn until
// the next beginFill/endFill/clear, each sub-path closed implicitly, with the even-odd rule (so
// a circle drawn inside a rectangle of the same fill is a hole). Lines are stroked along the
// segments drawn while a line style is set, and the lines drawn during a fill lie on top of it.
// Colours are 0xRRGGBB, alphas 0..1, gradient ratios 0..255 (clamped).
class Graphics {
public:
    Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void copyFrom(const Graphics& other);

    void beginFill(std::uint32_t color, double alpha = 1.0);
    // `matrix` maps the gradient square (see Matrix::createGradientBox) into shape space.
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = {}, SpreadMethod spread = SpreadMethod::Pad,
                           double focalPointRatio = 0);
    void endFill();

    // Thickness in shape units; 0 draws a hairline one device pixel wide.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1.0,
                   CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);
    // No line from here on.
    void lineStyle();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through control point (cx, cy).
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);

    void drawRect(double x, double y, double w, double h);
    // Corners are quarter ellipses of ellipseWidth x ellipseHeight (height < 0: same as width).
    void drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    // An ellipse inside the box (x, y, w, h).
    void drawEllipse(double x, double y, double w, double h);
    // Plays a command list: each command takes its points from `data` (two numbers a point;
    // the wide forms skip one point). The winding rule applies to the fill being drawn.
    void drawPath(const std::vector<PathCommand>& commands, const std::vector<double>& data,
                  PathWinding winding = PathWinding::EvenOdd);

    // Replays the recorded drawing into `cr` in its current user space.
    void render(cairo_t* cr) const;
    // Bounds of everything drawn, lines included (half their thickness either side).
    Rectangle bounds() const;
    // True when (x, y) lies in a fill or on a line.
    bool hitTest(double x, double y) const;
    bool empty() const { return items_.empty(); }
    // Changes with every call that changes the drawing; unique across all graphics objects.
    std::uint64_t version() const { return version_; }
    // A digest of what render() draws: equal for two graphics that draw the same, whichever
    // calls made them, so pictures of redrawn or rebuilt shapes can be shared.
    std::uint64_t contentKey() const;

private:
    struct Op {
        enum Kind : std::uint8_t { Move, Line, Cubic, Close } kind;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    };
    struct Item {
        bool fill = true;
        std::shared_ptr<cairo_pattern_t> paint;
        cairo_fill_rule_t rule = CAIRO_FILL_RULE_EVEN_ODD;
        double width = 1;  // line thickness, 0 = hairline
        cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND;
        cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND;
        double miterLimit = 3;
        std::vector<Op> path;
    };
    struct Line {
        std::shared_ptr<cairo_pattern_t> paint;
        double width;
        cairo_line_cap_t cap;
        cairo_line_join_t join;
        double miterLimit;
    };

    void changed();
    void startFill(std::shared_ptr<cairo_pattern_t> paint);
    // Adds a segment ending at `to` to the open fill and the current line.
    void addSegment(const Op& op, double toX, double toY);
    void closeShape();
    static void appendPath(cairo_t* cr, const std::vector<Op>& path);
    void setupStroke(cairo_t* cr, const Item& item) const;

    std::vector<Item> items_;
    int openFill_ = -1;    // index of the fill taking paths, or -1
    int openStroke_ = -1;  // index of the stroke taking segments, or -1
    std::shared_ptr<Line> line_;
    bool fillNeedsMove_ = true, strokeNeedsMove_ = true;
    double penX_ = 0, penY_ = 0, startX_ = 0, startY_ = 0;
    std::uint64_t version_;
    mutable std::uint64_t boundsVersion_ = 0;
    mutable Rectangle bounds_;
    mutable std::uint64_t keyVersion_ = 0;
    mutable std::uint64_t key_ = 0;
};

}  // namespace rt
