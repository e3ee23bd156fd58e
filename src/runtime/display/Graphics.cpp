/*
 * Turns drawing calls into a list of fill and stroke items, each a cairo paint with its own path,
 * which rendering, bounds, hit tests and the content key then walk. Line, curve and shape calls
 * all end in addSegment, which feeds the open fill and the current line style at once and moves
 * the pen. Two indexes say which items are still taking segments, and the "needs move" flags delay
 * each sub-path's start until something is drawn. Edits take a fresh stamp through changed(), and
 * the cached bounds and key are valid only while their stamp matches. Queries without a caller's
 * context share one scratch context.
 */
#include "runtime/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/display/CairoHandles.h"
#include "runtime/display/ContentStamp.h"
#include "runtime/display/StampHasher.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {

// A 1 x 1 context for path queries (bounds, hit tests) that draws nothing.
class ScratchContext {
public:
    ScratchContext()
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)),
          cr_(cairo_create(surface_.get())) {}
    // Resets the transform and path but not the fill rule or line settings, so a query that
    // depends on those must set them itself.
    cairo_t* get() {
        if (cairo_status(cr_.get()) != CAIRO_STATUS_SUCCESS)  // errors stick: start afresh
            cr_.reset(cairo_create(surface_.get()));
        cairo_identity_matrix(cr_.get());
        cairo_new_path(cr_.get());
        return cr_.get();
    }

private:
    CairoSurface surface_;
    CairoContext cr_;
};

// Each call empties the one shared context, so finish a query before asking for the next.
cairo_t* scratch() {
    static constinit ServiceSlot<ScratchContext> slot;
    return slot.get().get();
}

// Turns a pattern in an error state into null. An item with a null paint stays in the list:
// render() and contentKey() pass over it, while bounds() and hitTest() still count its path.
std::shared_ptr<cairo_pattern_t> wrap(CairoPattern p) {
    if (cairo_pattern_status(p.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return std::shared_ptr<cairo_pattern_t>(std::move(p));
}

// For 0xFF8000, shift 16 gives 255 / 255 = 1.0, shift 8 gives 128 / 255, about 0.502, and shift 0
// gives 0.
double channel(std::uint32_t color, int shift) {
    return ((color >> shift) & 0xFF) / 255.0;
}
// NaN needs its own test because std::clamp would hand it back unchanged.
double unit(double v) {
    return std::clamp(std::isnan(v) ? 0.0 : v, 0.0, 1.0);
}

std::shared_ptr<cairo_pattern_t> solid(std::uint32_t color, double alpha) {
    return wrap(CairoPattern(cairo_pattern_create_rgba(channel(color, 16), channel(color, 8),
                                                       channel(color, 0), unit(alpha))));
}

std::shared_ptr<cairo_pattern_t> gradient(GradientType type,
                                          const std::vector<std::uint32_t>& colors,
                                          const std::vector<double>& alphas,
                                          const std::vector<double>& ratios, const Matrix& m,
                                          SpreadMethod spread, double focal) {
    // Surplus entries in the longer lists are ignored; with no complete stop there is no paint at
    // all.
    size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    if (n == 0) return nullptr;
    constexpr double kHalf = 819.2;  // half the side of the gradient square
    // The radial form runs from a zero-radius circle at the focal point to the full circle around
    // the origin. A focal ratio of 0.5 puts that point at x = 409.6, and clamping keeps it from
    // leaving the circle.
    CairoPattern pattern(
        type == GradientType::Linear
            ? cairo_pattern_create_linear(-kHalf, 0, kHalf, 0)
            : cairo_pattern_create_radial(std::clamp(focal, -1.0, 1.0) * kHalf, 0, 0, 0, 0, kHalf));
    cairo_pattern_t* p = pattern.get();
    for (size_t i = 0; i < n; ++i) {
        // Ratios are scaled to cairo's 0..1 offsets: 51 becomes 0.2, and 300 is first cut to 255
        // and becomes 1.
        double ratio = std::isnan(ratios[i]) ? 0 : std::clamp(ratios[i], 0.0, 255.0);
        cairo_pattern_add_color_stop_rgba(p, ratio / 255.0, channel(colors[i], 16),
                                          channel(colors[i], 8), channel(colors[i], 0),
                                          unit(alphas[i]));
    }
    cairo_matrix_t toShape;
    cairo_matrix_init(&toShape, m.a, m.b, m.c, m.d, m.tx, m.ty);
    // Cairo's pattern matrix maps user space to pattern space, the reverse of `m`, hence the
    // inversion. A matrix that cannot be inverted, such as one with zero scale, yields no paint.
    if (cairo_matrix_invert(&toShape) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_pattern_set_matrix(p, &toShape);
    cairo_pattern_set_extend(p, spread == SpreadMethod::Pad       ? CAIRO_EXTEND_PAD
                                : spread == SpreadMethod::Reflect ? CAIRO_EXTEND_REFLECT
                                                                  : CAIRO_EXTEND_REPEAT);
    return wrap(std::move(pattern));
}

// Mixes in what a paint draws with: its kind, colours, geometry, transform and spread.
void addPattern(StampHasher& h, cairo_pattern_t* p) {
    cairo_pattern_type_t type = cairo_pattern_get_type(p);
    h.add(static_cast<std::uint64_t>(type));
    double r, g, b, a;
    if (type == CAIRO_PATTERN_TYPE_SOLID) {
        cairo_pattern_get_rgba(p, &r, &g, &b, &a);
        h.add(r).add(g).add(b).add(a);
        // A solid colour looks the same under any transform or extend mode, so neither goes into
        // the digest.
        return;
    }
    int stops = 0;
    cairo_pattern_get_color_stop_count(p, &stops);
    for (int i = 0; i < stops; ++i) {
        double offset;
        cairo_pattern_get_color_stop_rgba(p, i, &offset, &r, &g, &b, &a);
        h.add(offset).add(r).add(g).add(b).add(a);
    }
    double x0, y0, r0, x1, y1, r1;
    if (type == CAIRO_PATTERN_TYPE_LINEAR) {
        cairo_pattern_get_linear_points(p, &x0, &y0, &x1, &y1);
        h.add(x0).add(y0).add(x1).add(y1);
    } else if (type == CAIRO_PATTERN_TYPE_RADIAL) {
        cairo_pattern_get_radial_circles(p, &x0, &y0, &r0, &x1, &y1, &r1);
        h.add(x0).add(y0).add(r0).add(x1).add(y1).add(r1);
    }
    cairo_matrix_t m;
    cairo_pattern_get_matrix(p, &m);
    h.add(m.xx).add(m.yx).add(m.xy).add(m.yy).add(m.x0).add(m.y0);
    h.add(static_cast<std::uint64_t>(cairo_pattern_get_extend(p)));
}

constexpr double kKappa = 0.5522847498307936;  // cubic handle length of a quarter ellipse

}  // namespace

Graphics::Graphics() : version_(nextContentStamp()) {}

// A new stamp is all it takes to make the cached bounds and content key stale, since both are
// compared with version_ before use.
void Graphics::changed() {
    version_ = nextContentStamp();
}

void Graphics::clear() {
    items_.clear();
    // These are positions in items_, so they must not outlive the items just dropped. The line
    // style goes too: later segments have no stroke until lineStyle is called again.
    openFill_ = openStroke_ = -1;
    line_.reset();
    fillNeedsMove_ = strokeNeedsMove_ = true;
    penX_ = penY_ = startX_ = startY_ = 0;
    changed();
}

void Graphics::copyFrom(const Graphics& other) {
    if (&other == this) return;
    // Paints and line styles end up shared between the two objects. That works because neither is
    // altered once made; a new style replaces the pointer. The open indexes stay meaningful
    // because the whole list is copied in order.
    items_ = other.items_;
    openFill_ = other.openFill_;
    openStroke_ = other.openStroke_;
    line_ = other.line_;
    fillNeedsMove_ = other.fillNeedsMove_;
    strokeNeedsMove_ = other.strokeNeedsMove_;
    penX_ = other.penX_, penY_ = other.penY_, startX_ = other.startX_, startY_ = other.startY_;
    changed();
}

// Adds the item even when the paint is null, so the paths that follow go to it and not to the
// previous fill.
void Graphics::startFill(std::shared_ptr<cairo_pattern_t> paint) {
    Item item;
    item.fill = true;
    item.paint = std::move(paint);
    items_.push_back(std::move(item));
    openFill_ = static_cast<int>(items_.size()) - 1;
    openStroke_ = -1;  // lines drawn from here on lie over this fill
    fillNeedsMove_ = strokeNeedsMove_ = true;
    // The pen stays where it was, and a shape closed without a moveTo returns to this point.
    startX_ = penX_, startY_ = penY_;
    changed();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    startFill(solid(color, alpha));
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas,
                                 const std::vector<double>& ratios, const Matrix& matrix,
                                 SpreadMethod spread, double focalPointRatio) {
    startFill(gradient(type, colors, alphas, ratios, matrix, spread, focalPointRatio));
}

void Graphics::endFill() {
    openFill_ = -1;
    // The line style itself remains, so later segments are still stroked, but in a new item placed
    // after those already recorded.
    openStroke_ = -1;
    strokeNeedsMove_ = true;
    changed();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps,
                         JointStyle joints, double miterLimit) {
    // A NaN thickness means "no line", the same as calling the overload without arguments.
    if (std::isnan(thickness)) return lineStyle();
    line_ = std::make_shared<Line>(Line{solid(color, alpha), std::clamp(thickness, 0.0, 255.0),
                                        caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                                        : caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                                  : CAIRO_LINE_CAP_SQUARE,
                                        joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                                        : joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                                      : CAIRO_LINE_JOIN_MITER,
                                        std::max(1.0, miterLimit)});
    // Ends only the current stroke item, so segments already drawn keep their old look. The next
    // item is made by addSegment when a segment arrives, so a style that is never drawn with
    // leaves nothing behind.
    openStroke_ = -1;
    changed();
}

void Graphics::lineStyle() {
    line_.reset();
    openStroke_ = -1;
    changed();
}

// Records no operation, only the pen position; several moves in a row therefore leave no trace in
// any path.
void Graphics::moveTo(double x, double y) {
    penX_ = startX_ = x;
    penY_ = startY_ = y;
    fillNeedsMove_ = strokeNeedsMove_ = true;
    changed();
}

void Graphics::addSegment(const Op& op, double toX, double toY) {
    // Taken before the pen advances: a path that needs a start begins where this segment begins.
    Op move{Op::Move, penX_, penY_};
    // With a fill and a line style both set, moveTo(0, 0) then lineTo(10, 0) puts Move(0, 0),
    // Line(10, 0) into the fill item and the same pair into a stroke item after it.
    if (openFill_ >= 0) {
        auto& path = items_[static_cast<size_t>(openFill_)].path;
        if (fillNeedsMove_) path.push_back(move);
        path.push_back(op);
        fillNeedsMove_ = false;
    }
    if (line_) {
        if (openStroke_ < 0) {
            Item item;
            item.fill = false;
            item.paint = line_->paint;
            item.width = line_->width;
            item.cap = line_->cap;
            item.join = line_->join;
            item.miterLimit = line_->miterLimit;
            items_.push_back(std::move(item));
            // Kept as an index, not a pointer, because push_back may move the items in memory.
            openStroke_ = static_cast<int>(items_.size()) - 1;
            // Changing the line style in mid-path does not set this flag, and the new item's path
            // is empty, so it must start with a move. The fill has a flag of its own because an
            // extra move there would split its sub-path.
            strokeNeedsMove_ = true;
        }
        auto& path = items_[static_cast<size_t>(openStroke_)].path;
        if (strokeNeedsMove_) path.push_back(move);
        path.push_back(op);
        strokeNeedsMove_ = false;
    }
    penX_ = toX;
    penY_ = toY;
    changed();
}

void Graphics::lineTo(double x, double y) {
    addSegment({Op::Line, x, y}, x, y);
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    // The quadratic as a cubic: handles two thirds of the way to the control point.
    addSegment({Op::Cubic, penX_ + 2.0 / 3 * (cx - penX_), penY_ + 2.0 / 3 * (cy - penY_),
                x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), x, y},
               x, y);
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    addSegment({Op::Cubic, c1x, c1y, c2x, c2y, x, y}, x, y);
}

void Graphics::closeShape() {
    // Only the stroke needs an explicit close, which joins the last corner instead of capping both
    // ends; cairo closes fills by itself. The flag test makes sure the current sub-path has a
    // segment. No new stamp is taken here, as the callers have just drawn segments that took one.
    if (openStroke_ >= 0 && !strokeNeedsMove_)
        items_[static_cast<size_t>(openStroke_)].path.push_back({Op::Close});
    penX_ = startX_;
    penY_ = startY_;
    fillNeedsMove_ = strokeNeedsMove_ = true;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
    closeShape();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseWidth,
                             double ellipseHeight) {
    if (ellipseHeight < 0 || std::isnan(ellipseHeight)) ellipseHeight = ellipseWidth;
    // A corner can take at most half a side: w = 20, h = 40 with a 30 x 30 ellipse gives rx = 10
    // and ry = 15.
    double rx = std::min(std::abs(ellipseWidth) / 2, std::abs(w) / 2);
    double ry = std::min(std::abs(ellipseHeight) / 2, std::abs(h) / 2);
    // Written as a negation so that a NaN radius also ends up as a plain rectangle.
    if (!(rx > 0 && ry > 0)) return drawRect(x, y, w, h);
    // The outline below assumes positive sides, so a negative one is flipped: x = 10, w = -4
    // becomes x = 6, w = 4.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    double kx = rx * kKappa, ky = ry * kKappa, r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
    closeShape();
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    double kx = rx * kKappa, ky = ry * kKappa;
    // Four quarter curves start at the right-hand end and go towards greater y first. With
    // positive sizes this is the same turning sense as drawRect, so under the non-zero rule a
    // circle inside a rectangle is filled, not a hole.
    moveTo(cx + rx, cy);
    cubicCurveTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicCurveTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicCurveTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicCurveTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    closeShape();
}

void Graphics::drawPath(const std::vector<PathCommand>& commands, const std::vector<double>& data,
                        PathWinding winding) {
    // The rule belongs to the whole fill item, so it also governs paths drawn earlier in the same
    // fill, and the last drawPath call decides.
    if (openFill_ >= 0)
        items_[static_cast<size_t>(openFill_)].rule =
            winding == PathWinding::NonZero ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD;
    size_t i = 0;
    // A command short of data ends playback, keeping what was drawn so far. With five numbers, a
    // MoveTo uses two and a following CurveTo, needing four, stops the call.
    auto has = [&](size_t count) { return i + count <= data.size(); };
    for (PathCommand c : commands) {
        switch (c) {
            case PathCommand::MoveTo:
            case PathCommand::WideMoveTo:
                // The skipped pair comes first, so a wide form uses four numbers and draws to the
                // last two.
                if (c == PathCommand::WideMoveTo) i += 2;
                if (!has(2)) return;
                moveTo(data[i], data[i + 1]);
                i += 2;
                break;
            case PathCommand::LineTo:
            case PathCommand::WideLineTo:
                if (c == PathCommand::WideLineTo) i += 2;
                if (!has(2)) return;
                lineTo(data[i], data[i + 1]);
                i += 2;
                break;
            case PathCommand::CurveTo:
                if (!has(4)) return;
                curveTo(data[i], data[i + 1], data[i + 2], data[i + 3]);
                i += 4;
                break;
            case PathCommand::CubicCurveTo:
                if (!has(6)) return;
                cubicCurveTo(data[i], data[i + 1], data[i + 2], data[i + 3], data[i + 4],
                             data[i + 5]);
                i += 6;
                break;
            case PathCommand::NoOp:
                break;
        }
    }
}

// Adds to whatever path `cr` already holds, so callers start from an empty one.
void Graphics::appendPath(cairo_t* cr, const std::vector<Op>& path) {
    for (const Op& op : path) {
        switch (op.kind) {
            case Op::Move:
                cairo_move_to(cr, op.x1, op.y1);
                break;
            case Op::Line:
                cairo_line_to(cr, op.x1, op.y1);
                break;
            case Op::Cubic:
                cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3);
                break;
            case Op::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void Graphics::setupStroke(cairo_t* cr, const Item& item) const {
    double width = item.width;
    if (width <= 0) {  // hairline: one device pixel whatever the transform
        // Measures a one-pixel device step in user space: under a uniform scale of 2 the width
        // becomes 0.5. The transform must therefore already be the one used for stroking.
        double ux = 1, uy = 0;
        cairo_device_to_user_distance(cr, &ux, &uy);
        width = std::hypot(ux, uy);
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, item.cap);
    cairo_set_line_join(cr, item.join);
    cairo_set_miter_limit(cr, item.miterLimit);
}

std::uint64_t Graphics::contentKey() const {
    // Recomputed only after a change of stamp; the digest itself never includes the stamp, so
    // equal drawings in different objects can match.
    if (keyVersion_ == version_) return key_;
    StampHasher h;
    for (const Item& item : items_) {
        if (!item.paint || item.path.size() < 2) continue;  // render() skips these too
        h.add(std::uint64_t{item.fill});
        addPattern(h, item.paint.get());
        if (item.fill) {
            h.add(static_cast<std::uint64_t>(item.rule));
        } else {
            h.add(item.width).add(item.miterLimit);
            // Joins are numbered below 8, so each cap and join pair gets its own value.
            h.add(static_cast<std::uint64_t>(item.cap) * 8 + static_cast<std::uint64_t>(item.join));
        }
        // The length goes in ahead of the operations to mark where this path ends and the next
        // item begins.
        h.add(static_cast<std::uint64_t>(item.path.size()));
        for (const Op& op : item.path) {
            h.add(static_cast<std::uint64_t>(op.kind));
            if (op.kind == Op::Close) continue;
            h.add(op.x1).add(op.y1);
            if (op.kind == Op::Cubic) h.add(op.x2).add(op.y2).add(op.x3).add(op.y3);
        }
    }
    key_ = h.value();
    keyVersion_ = version_;
    return key_;
}

// Items are painted in recorded order, later ones on top. The source, fill rule and line settings
// of `cr` are left changed, so a caller that needs its own must save and restore them.
void Graphics::render(cairo_t* cr) const {
    for (const Item& item : items_) {
        // A path is either empty or holds a move plus at least one segment, so the size test drops
        // fills that took no segments.
        if (!item.paint || item.path.size() < 2) continue;
        cairo_new_path(cr);
        appendPath(cr, item.path);
        cairo_set_source(cr, item.paint.get());
        if (item.fill) {
            cairo_set_fill_rule(cr, item.rule);
            cairo_fill(cr);
        } else {
            setupStroke(cr, item);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

Rectangle Graphics::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    Rectangle all;
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;
    for (const Item& item : items_) {
        if (item.path.size() < 2) continue;
        cairo_t* cr = scratch();
        appendPath(cr, item.path);
        double x1, y1, x2, y2;
        // Path extents ignore the surface size, so the 1 x 1 scratch surface does not clip them.
        // They also ignore line width, which is added below.
        cairo_path_extents(cr, &x1, &y1, &x2, &y2);
        if (!item.fill) {
            // A mitred corner reaches out up to the miter limit times the half width.
            double half = item.width / 2;
            // Width 10 with miter limit 3 widens the box by 15 on each side, against 5 for round
            // or bevel joins. This is an upper limit for corners, and a hairline adds nothing.
            if (item.join == CAIRO_LINE_JOIN_MITER) half *= std::max(1.0, item.miterLimit);
            x1 -= half, y1 -= half, x2 += half, y2 += half;
        }
        // The first item sets the box outright; starting from zeros would wrongly pull the origin
        // into it.
        if (!any) l = x1, t = y1, r = x2, b = y2, any = true;
        l = std::min(l, x1), t = std::min(t, y1), r = std::max(r, x2), b = std::max(b, y2);
    }
    if (any) all = {l, t, r - l, b - t};
    bounds_ = all;
    boundsVersion_ = version_;
    return bounds_;
}

bool Graphics::hitTest(double x, double y) const {
    for (const Item& item : items_) {
        if (item.path.size() < 2) continue;
        cairo_t* cr = scratch();
        appendPath(cr, item.path);
        bool hit;
        // Paint is not consulted, so a fully transparent fill is hit as well.
        if (item.fill) {
            cairo_set_fill_rule(cr, item.rule);
            hit = cairo_in_fill(cr, x, y);
        } else {
            // The scratch transform is the identity, so a hairline is tested as a line one shape
            // unit wide, whatever scale it is shown at.
            setupStroke(cr, item);
            hit = cairo_in_stroke(cr, x, y);
        }
        if (hit) return true;
    }
    return false;
}

}  // namespace rt
