/*
 * Draws a display tree in two passes over a flat array of nodes in pre-order. prepare() works out
 * device matrices on the way down and bounds and look keys on the way up; drawNode() then walks
 * the array, skips what lies outside the clip and picks a cached picture, a temporary surface or
 * direct drawing. A drawing call starts with begin(), which resets the nodes and advances the
 * frame counter the cache ages by, and finishes with sweep(), which trims the cache.
 * renderChanges() also keeps the previous array and compares the two to find the areas to redraw.
 */
#include "runtime/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoColour.h"
#include "runtime/display/DamageRegion.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/StampHasher.h"

namespace rt {

namespace {

constexpr int kPhases = 4;  // sub-pixel positions cached per axis
// Unused this long: dropped. Ten seconds at 30 frames a second, so the frames of a blast or a
// bomb's fuse are still pictured when the next bomb plays them.
constexpr std::uint64_t kIdleFrames = 300;
constexpr std::uint64_t kSweepEvery = 30;  // frames
// A picture of this size on both sides takes 4096 x 4096 x 4 bytes = 64 MiB, a third of the
// default budget; anything larger is drawn afresh each time.
constexpr double kMaxCachedSide = 4096;

// Multiplier and offset per channel on the unpremultiplied colour of each drawn pixel.
void applyColorTransform(cairo_surface_t* s, const ColorTransform& ct) {
    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        auto* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            double a = p >> 24;
            // Skipping also avoids a division by zero below, and keeps an alpha offset from
            // filling the empty parts of the surface.
            if (a == 0) continue;  // nothing drawn here
            auto ch = [&](int shift, double mul, double off) {
                // Undoes the premultiplication: a stored 64 under alpha 128 is a channel value of
                // 64 * 255 / 128 = 127.5.
                double v = ((p >> shift) & 0xFF) * 255.0 / a;
                return std::clamp(v * mul + off, 0.0, 255.0);
            };
            double r = ch(16, ct.redMultiplier, ct.redOffset);
            double g = ch(8, ct.greenMultiplier, ct.greenOffset);
            double b = ch(0, ct.blueMultiplier, ct.blueOffset);
            double na = std::clamp(a * ct.alphaMultiplier + ct.alphaOffset, 0.0, 255.0);
            // Premultiplies by the new alpha. As v is at most 255, the result cannot exceed the
            // rounded alpha, which cairo's format requires.
            auto pm = [na](double v) {
                return static_cast<std::uint32_t>(std::lround(v * na / 255));
            };
            std::uint32_t q = (static_cast<std::uint32_t>(std::lround(na)) << 24) | (pm(r) << 16) |
                              (pm(g) << 8) | pm(b);
            std::memcpy(row + 4 * x, &q, 4);
        }
    }
    cairo_surface_mark_dirty(s);
}

Rectangle outset(const Rectangle& r, const BitmapFilter::Extent& e) {
    // An empty area must stay empty, or a filter's margins would give an object that paints
    // nothing an area of its own.
    if (r.isEmpty()) return r;
    return {r.x - e.left, r.y - e.top, r.width + e.left + e.right, r.height + e.top + e.bottom};
}

// Whole device pixels covering `r`.
Rectangle pixelCover(const Rectangle& r) {
    // For x = 1.2 and width 3.5 the right edge is 4.7, so the cover runs from 1 to 5 and is 4
    // wide, not ceil(3.5) from 1.2.
    double l = std::floor(r.x), t = std::floor(r.y);
    return {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
}

Rectangle shifted(const Rectangle& r, double dx, double dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

}  // namespace

Renderer::Renderer(std::size_t cacheLimit) : cacheLimit_(cacheLimit) {}
Renderer::~Renderer() = default;

void Renderer::clearCache() {
    looks_.clear();
    cacheBytes_ = 0;
}

Rectangle Renderer::deviceClip(cairo_t* cr) {
    // Cairo reports clip extents in user coordinates; under the identity matrix these are device
    // pixels. The caller's matrix comes back with the restore.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    return {x1, y1, x2 - x1, y2 - y1};
}

void Renderer::begin(cairo_t* cr, const Matrix& base) {
    ++frame_;
    stats_ = {};
    nodes_.clear();
    // Lengths of the base matrix's transformed unit vectors, so rotation does not disturb them.
    // Filters get these scales for their extent, reach and drawing.
    scaleX_ = std::hypot(base.a, base.b);
    scaleY_ = std::hypot(base.c, base.d);
    viewport_ = deviceClip(cr);
}

void Renderer::render(const DisplayObject& root, cairo_t* cr, const Matrix& base) {
    begin(cr, base);
    smoothing_ = false;
    prepare(root, base, false);
    cairo_save(cr);
    drawNode(0, cr, 0, 0, viewport_);
    cairo_restore(cr);
    sweep();
}

void Renderer::renderOwnSpace(const DisplayObject& root, cairo_t* cr, const Matrix& base,
                              const ColorTransform& colorTransform, bool smoothing) {
    begin(cr, base);
    smoothing_ = smoothing;
    // Copied into a member because the root's node keeps a pointer to it until drawing is over.
    rootColorTransform_ = colorTransform;
    prepare(root, base, true);
    cairo_save(cr);
    drawNode(0, cr, 0, 0, viewport_);
    cairo_restore(cr);
    sweep();
}

void Renderer::renderChanges(const DisplayObject& root, cairo_t* cr, const Matrix& base,
                             std::uint32_t background) {
    begin(cr, base);
    smoothing_ = false;
    prepare(root, base, false);
    const LastFrame now{cairo_get_target(cr), viewport_, background};
    DamageRegion damage(viewport_);
    if (last_.empty() || now.target != lastFrame_.target || now.viewport != lastFrame_.viewport ||
        now.background != lastFrame_.background)
        damage.addAll();
    else
        compare(0, 0, damage, 0);
    // Until this frame is drawn the target holds neither frame; a frame broken off by an
    // exception leaves the next one to be drawn whole.
    last_.clear();
    for (const Rectangle& r : damage.rectangles()) {
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
        // SOURCE replaces the old pixels even when the background is translucent; OVER would let
        // the last frame show through. The operator goes back to OVER before the tree is drawn on
        // top.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        setSourceArgb(cr, background);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        drawNode(0, cr, 0, 0, r);
        cairo_restore(cr);
        stats_.redrawn += r.width * r.height;
    }
    // This frame becomes the one to compare with next time, and the emptied old array is handed
    // back for reuse with its storage.
    std::swap(nodes_, last_);
    lastFrame_ = now;
    sweep();
}

void Renderer::forgetFrame() {
    last_.clear();
}

void Renderer::compare(std::uint32_t i, std::uint32_t p, DamageRegion& damage, std::size_t depth) {
    const Node& n = nodes_[i];
    const Node& was = last_[p];
    // A node that is not drawable was stored without its children, so there is nothing to descend
    // into: whichever side did paint counts with its whole area.
    if (!n.drawable || !was.drawable) {
        if (n.drawable) damage.add(n.bounds);
        if (was.drawable) damage.add(was.bounds);
        return;
    }
    // The key leaves out the node's own position and alpha, so those are compared separately. The
    // object is not: another one in the same place with the same look needs no redraw.
    if (n.matrix == was.matrix && n.alpha == was.alpha && n.key == was.key) return;
    auto whole = [&] {
        damage.add(n.bounds);
        damage.add(was.bounds);
    };
    if (n.object != was.object || n.matrix != was.matrix || n.alpha != was.alpha ||
        n.ownKey != was.ownKey || n.filtered)
        return whole();
    // Only children differ: those that came or went count by their area, those on both frames
    // are compared in turn, as long as they kept their order (a new order changes overlaps).
    // The scratch lists are reached by index: the deeper calls may grow `levels_`.
    if (levels_.size() <= depth) levels_.resize(depth + 1);
    {
        Level& level = levels_[depth];
        level.before.clear();
        level.matches.clear();
        // Adding a node's size jumps over its descendants to its next sibling: from a child at 5
        // with size 3 the next one is at 8.
        for (std::uint32_t j = p + 1; j < p + was.size; j += last_[j].size)
            level.before.push_back({last_[j].object, j, false});
        // With an unchanged child list each match is found at `next` straight away; the full
        // search runs just when something was added, removed or moved.
        std::size_t next = 0;  // one past the last match, for the order
        for (std::uint32_t j = i + 1; j < i + n.size; j += nodes_[j].size) {
            const DisplayObject* object = nodes_[j].object;
            std::size_t k = next;
            if (k >= level.before.size() || level.before[k].object != object) {
                k = 0;
                while (k < level.before.size() && level.before[k].object != object) ++k;
            }
            if (k == level.before.size()) {
                if (nodes_[j].drawable) damage.add(nodes_[j].bounds);
                continue;
            }
            // Before A B C, now B C A: B and C match at 1 and 2, which makes `next` 3, then A is
            // found at 0, behind it, so the order changed and the whole area is redrawn.
            if (k < next) return whole();
            next = k + 1;
            level.before[k].kept = true;
            level.matches.emplace_back(j, level.before[k].index);
        }
        for (const auto& b : level.before)
            if (!b.kept && last_[b.index].drawable) damage.add(last_[b.index].bounds);
    }
    // Descending waits until the whole child list has been matched, so no deeper comparison is
    // spent on a node that turns out to need a full redraw.
    for (std::size_t m = 0; m < levels_[depth].matches.size(); ++m) {
        auto [j, q] = levels_[depth].matches[m];
        compare(j, q, damage, depth + 1);
    }
}

std::shared_ptr<BitmapData> Renderer::renderImage(const DisplayObject& root, int pixelWidth,
                                                  int pixelHeight, const Matrix& base,
                                                  std::uint32_t background) {
    // Goes through render(), so it counts as a frame of this renderer: the statistics start again
    // and the cache ages by one.
    auto image = std::make_shared<BitmapData>(pixelWidth, pixelHeight, true, background);
    CairoContext cr(cairo_create(image->surface()));
    render(root, cr.get(), base);
    image->markChanged();
    return image;
}

std::uint32_t Renderer::prepare(const DisplayObject& o, const Matrix& parent, bool ownSpace) {
    // The slot is taken before the children are visited, which puts a parent ahead of its
    // descendants. The node is built in a local and stored last, because the recursion can
    // reallocate nodes_ and leave a reference into it dangling.
    auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    Node n;
    n.object = &o;
    n.matrix = ownSpace ? parent : o.localMatrix().then(parent);
    n.alpha = ownSpace ? 1.0 : o.alpha();
    static const std::optional<Rectangle> kNoClip;
    static const std::vector<std::shared_ptr<BitmapFilter>> kNoFilters;
    n.colorTransform = ownSpace ? &rootColorTransform_ : &o.colorTransform();
    n.filters = ownSpace ? &kNoFilters : &o.filters();
    n.clip = ownSpace ? &kNoClip : &o.clipRect();
    // A flattened (scale 0) or broken (NaN) transform shows nothing; cairo would refuse it
    // and stop drawing the rest of the frame.
    const Matrix& m = n.matrix;
    double det = m.a * m.d - m.b * m.c;
    bool drawableTransform =
        std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
    // `!(alpha > 0)` also catches a NaN alpha. Returning here leaves the children unvisited and
    // the size at 1, so walks over siblings still step correctly.
    if (!(ownSpace || o.visible()) || !(n.alpha > 0) || !drawableTransform) {
        nodes_[index] = n;
        return index;
    }
    n.drawable = true;

    // The reference survives the recursion although new kinds may be added there, since
    // unordered_map does not move its elements.
    const Kind& kind = kindOf(o);
    StampHasher h;
    Rectangle content = o.contentBounds();
    n.hasContent = !content.isEmpty();
    if (n.hasContent) n.bounds = n.matrix.transformRect(content);
    // The kind's id keeps apart two classes whose content stamps happen to be equal.
    h.add(kind.id).add(o.contentStamp());
    if (!n.colorTransform->isIdentity()) {
        const ColorTransform& ct = *n.colorTransform;
        h.add(ct.redMultiplier).add(ct.greenMultiplier).add(ct.blueMultiplier);
        h.add(ct.alphaMultiplier).add(ct.redOffset).add(ct.greenOffset).add(ct.blueOffset);
        h.add(ct.alphaOffset);
    }
    StampHasher own = h;  // the same, without the children
    int children = 0;
    if (kind.container) {
        const auto* c = static_cast<const DisplayObjectContainer*>(&o);
        int count = c->numChildren();
        for (int i = 0; i < count; ++i) {
            const DisplayObject* child = c->getChildAt(i).get();
            if (!child) continue;
            std::uint32_t j = prepare(*child, n.matrix, false);
            // Valid until the next prepare() call, which may reallocate nodes_.
            const Node& cn = nodes_[j];
            // The child's transform relative to this object goes in, not its device matrix, so
            // moving the parent leaves the key as it was.
            h.add(child->x()).add(child->y()).add(child->scaleX());
            h.add(child->scaleY()).add(child->rotation()).add(cn.alpha).add(cn.key);
            if (cn.drawable) n.bounds = n.bounds.united(cn.bounds);
            ++children;
        }
    }
    for (const auto& f : *n.filters) {
        if (!f) continue;
        h.add(f->stamp());
        own.add(f->stamp());
        n.filtered = true;
        n.bounds = outset(n.bounds, f->extent(scaleX_, scaleY_));
    }
    if (*n.clip) {
        const Rectangle& r = **n.clip;
        h.add(r.x).add(r.y).add(r.width).add(r.height);
        own.add(r.x).add(r.y).add(r.width).add(r.height);
        n.bounds = n.bounds.intersection(n.matrix.transformRect(r));
    }
    n.key = h.value();
    n.ownKey = own.value();
    // Everything appended since `index` is this node or a descendant of it.
    n.size = static_cast<std::uint32_t>(nodes_.size()) - index;
    // A bare bitmap is a blit already, and so is a plain holder of one child, whose picture
    // would only copy the child's; everything else with something to draw can be cached.
    bool plain = n.filters->empty() && n.colorTransform->isIdentity();
    bool bareBitmap = kind.bitmap && children == 0 && plain;
    // The alpha matters here: at 0.5 the holder would need a temporary surface on each frame, so
    // it is worth a picture of its own.
    bool holder = children == 1 && !n.hasContent && plain && !*n.clip && n.alpha >= 1;
    n.cacheable = (children > 0 || n.hasContent) && !bareBitmap && !holder && !n.bounds.isEmpty() &&
                  n.bounds.width <= kMaxCachedSide && n.bounds.height <= kMaxCachedSide;
    nodes_[index] = n;
    return index;
}

// `dx` and `dy` shift device coordinates into those of the target; they are 0 for the output
// itself and become nonzero inside a temporary or cached surface. `clip` is in target coordinates
// and serves to skip nodes and limit surfaces, while cairo holds the exact clip.
void Renderer::drawNode(std::uint32_t i, cairo_t* cr, double dx, double dy, const Rectangle& clip) {
    const Node& n = nodes_[i];
    if (!n.drawable) return;
    Rectangle painted = shifted(n.bounds, dx, dy);
    if (painted.intersection(clip).isEmpty()) return;
    if (n.cacheable && drawCached(i, cr, dx, dy)) return;

    // Alpha has to apply to the finished subtree. If two overlapping children were each drawn at
    // 0.5, the lower one would show through the upper.
    bool group = n.alpha < 1 || !n.colorTransform->isIdentity() || !n.filters->empty();
    if (!group) return drawBody(i, cr, dx, dy, clip);

    // Filters need the content around the visible part too.
    BitmapFilter::Extent reach;
    for (const auto& f : *n.filters) {
        if (!f) continue;
        auto e = f->reach(scaleX_, scaleY_);
        reach.left += e.left, reach.top += e.top, reach.right += e.right, reach.bottom += e.bottom;
    }
    // Only the visible part plus the filters' reach is rasterised, so a small damaged rectangle
    // over a large object costs a small surface. Whole pixels let the surface be painted back
    // without resampling.
    Rectangle area = pixelCover(painted.intersection(outset(clip, reach)));
    if (area.isEmpty()) return;
    ++stats_.groups;
    // Moves the area's corner to the surface's origin: with dx = 0 and area.x = 40, content at
    // 40.3 lands at 0.3.
    Surface s = rasterise(i, dx - area.x, dy - area.y, static_cast<int>(area.width),
                          static_cast<int>(area.height));
    Pattern p(cairo_pattern_create_for_surface(s.get()));
    paint(cr, p.get(), area.x, area.y, n.alpha);
}

// Leaves the node's own alpha out of the result; callers apply it in paint(), so one cached
// picture serves the object at different alphas.
Renderer::Surface Renderer::rasterise(std::uint32_t i, double dx, double dy, int width,
                                      int height) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    {
        // The inner scope ends the context before finishGroup() works on the surface's pixels.
        CairoContext gc(cairo_create(s.get()));
        drawBody(i, gc.get(), dx, dy, Rectangle(0, 0, width, height));
    }
    finishGroup(nodes_[i], s.get());
    return s;
}

void Renderer::finishGroup(const Node& n, cairo_surface_t* s) const {
    // The colour transform comes before the filters, which therefore work on the transformed
    // colours, each on the result of the one before.
    if (!n.colorTransform->isIdentity()) applyColorTransform(s, *n.colorTransform);
    for (const auto& f : *n.filters)
        if (f) f->apply(s, scaleX_, scaleY_);
}

void Renderer::drawBody(std::uint32_t i, cairo_t* cr, double dx, double dy, const Rectangle& clip) {
    const Node& n = nodes_[i];
    Matrix m = n.matrix;
    m.tx += dx;
    m.ty += dy;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    Rectangle inner = clip;
    bool clipped = n.clip->has_value();
    if (clipped) {
        const Rectangle& r = **n.clip;
        cairo_save(cr);
        cairo_set_matrix(cr, &cm);
        // Cairo fixes path points in device space as they are added, so the rectangle keeps the
        // object's rotation and skew after the matrix is reset. `inner` is just its bounding box,
        // used to skip children.
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_identity_matrix(cr);
        cairo_clip(cr);
        inner = clip.intersection(m.transformRect(r));
    }
    if (n.hasContent) {
        cairo_save(cr);
        cairo_set_matrix(cr, &cm);
        // context() hands this to renderContent(), and it is null again once the call returns.
        // Children are drawn afterwards, so their own content cannot replace it midway.
        cr_ = cr;
        ++stats_.contentDraws;
        n.object->renderContent(*this);
        cr_ = nullptr;
        cairo_restore(cr);
    }
    // Node matrices already lead to device space, so the children take the same shift and not one
    // relative to this node.
    for (std::uint32_t j = i + 1; j < i + n.size; j += nodes_[j].size)
        drawNode(j, cr, dx, dy, inner);
    if (clipped) cairo_restore(cr);
}

// Returns false when the caller must draw the node itself. The lookup key adds the linear part of
// the matrix and the smoothing flag to the look, but not the translation, which is what lets a
// moved object keep its picture.
bool Renderer::drawCached(std::uint32_t i, cairo_t* cr, double dx, double dy) {
    const Node& n = nodes_[i];
    std::uint64_t key = StampHasher()
                            .add(n.key)
                            .add(n.matrix.a)
                            .add(n.matrix.b)
                            .add(n.matrix.c)
                            .add(n.matrix.d)
                            .add(std::uint64_t{smoothing_})
                            .value();
    double tx = n.matrix.tx + dx, ty = n.matrix.ty + dy;
    // Splits the position into a whole pixel and the nearest quarter: 12.6 gives 12 and phase 2,
    // drawn at 12.5, while 12.9 rounds to phase 4, which becomes phase 0 of pixel 13.
    double ix = std::floor(tx), iy = std::floor(ty);
    int px = static_cast<int>(std::lround((tx - ix) * kPhases));
    int py = static_cast<int>(std::lround((ty - iy) * kPhases));
    if (px == kPhases) px = 0, ix += 1;
    if (py == kPhases) py = 0, iy += 1;
    auto variantOf = [px, py](Look& look) -> Variant* {
        for (auto& candidate : look.variants)
            if (candidate.phaseX == px && candidate.phaseY == py) return &candidate;
        return nullptr;
    };

    Variant* v = nullptr;
    if (building_ > 0) {
        // Inside a picture being made: reuse what is there, but make no pictures of the parts,
        // which would mostly serve this once (the whole is blitted from now on).
        auto it = looks_.find(key);
        if (it == looks_.end() || !(v = variantOf(it->second))) return false;
        it->second.lastUsed = frame_;
    } else {
        auto [it, added] = looks_.try_emplace(key);
        Look& look = it->second;
        look.lastUsed = frame_;
        if (added) {
            look.firstSeen = frame_;
            // Looks without a picture are charged too, so a flood of keys seen once still counts
            // against the budget.
            look.bytes = sizeof(Look) + sizeof(key);
            cacheBytes_ += look.bytes;
        }
        // A second object with the same look in the same frame is turned away as well; pictures
        // start with a later frame.
        if (look.firstSeen == frame_) return false;  // seen once so far: may change every frame
        v = variantOf(look);
        // While building_ is above 0 nested draws add neither looks nor variants, so `look` cannot
        // change underneath the build.
        if (!v) v = &build(i, look, px, py);
    }
    ++stats_.blits;
    paint(cr, v->pattern.get(), ix + v->left, iy + v->top, n.alpha);
    return true;
}

Renderer::Variant& Renderer::build(std::uint32_t i, Look& look, int px, int py) {
    const Node& n = nodes_[i];
    double qx = double(px) / kPhases, qy = double(py) / kPhases;
    // The painted area relative to the object's origin at this phase, one pixel of margin.
    Rectangle rel = shifted(n.bounds, qx - n.matrix.tx, qy - n.matrix.ty);
    int left = static_cast<int>(std::floor(rel.x)) - 1;
    int top = static_cast<int>(std::floor(rel.y)) - 1;
    int width = static_cast<int>(std::ceil(rel.right())) + 1 - left;
    int height = static_cast<int>(std::ceil(rel.bottom())) + 1 - top;
    ++stats_.builds;
    // Lowers the counter even if drawing throws; left above 0, it would stop the renderer from
    // making pictures for good.
    struct Building {
        int& depth;
        explicit Building(int& d) : depth(++d) {}
        ~Building() { --depth; }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
    } building(building_);
    Surface s = rasterise(i, qx - left - n.matrix.tx, qy - top - n.matrix.ty, width, height);
    // Four bytes per pixel, so 100 x 50 counts 20,000 plus the record. The look and the total must
    // grow by the same amount, as drop() subtracts the look's sum from the total.
    std::size_t bytes = static_cast<std::size_t>(width) * height * 4 + sizeof(Variant);
    look.bytes += bytes;
    cacheBytes_ += bytes;
    Pattern p(cairo_pattern_create_for_surface(s.get()));
    look.variants.push_back({px, py, left, top, std::move(s), std::move(p)});
    // Good until the next variant is added to this look, since the vector may then move its
    // elements.
    return look.variants.back();
}

void Renderer::paint(cairo_t* cr, cairo_pattern_t* pattern, double x, double y, double alpha) {
    cairo_matrix_t m;
    // A pattern matrix maps from user space to the pattern, hence the minus signs: the point (x,
    // y) reads the picture's (0, 0).
    cairo_matrix_init_translate(&m, -x, -y);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, pattern);
    if (alpha < 1)
        cairo_paint_with_alpha(cr, alpha);
    else
        cairo_paint(cr);
}

const Renderer::Kind& Renderer::kindOf(const DisplayObject& object) {
    auto [it, added] = kinds_.try_emplace(&typeid(object));
    if (added) {
        // The new entry is already counted, so ids start at 1. The dynamic casts run once per
        // concrete class, not per object.
        it->second.id = kinds_.size();
        it->second.container = dynamic_cast<const DisplayObjectContainer*>(&object) != nullptr;
        it->second.bitmap = dynamic_cast<const Bitmap*>(&object) != nullptr;
    }
    return it->second;
}

void Renderer::sweep() {
    // Walking all looks is left to every 30th frame unless the budget is exceeded. A look last
    // used on frame 10 is idle from frame 311, so within budget it goes on frame 330.
    bool full = cacheBytes_ > cacheLimit_;
    if (!full && frame_ % kSweepEvery != 0) return;
    for (auto it = looks_.begin(); it != looks_.end();) {
        // Taken before drop(), which invalidates the iterator it erases.
        auto next = std::next(it);
        if (it->second.lastUsed + kIdleFrames < frame_) drop(it);
        it = next;
    }
    if (cacheBytes_ <= cacheLimit_) return;
    // Over budget: the least recently used go first, this frame's too if need be.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> byUse;  // last used, key
    byUse.reserve(looks_.size());
    for (const auto& [key, look] : looks_) byUse.emplace_back(look.lastUsed, key);
    // Pairs sort by last use and then by key, so looks used on the same frame go in key order.
    // Keys are collected first because dropping while iterating over looks_ would invalidate the
    // iterator.
    std::sort(byUse.begin(), byUse.end());
    for (const auto& entry : byUse) {
        if (cacheBytes_ <= cacheLimit_) break;
        drop(looks_.find(entry.second));
    }
}

void Renderer::drop(std::unordered_map<std::uint64_t, Look>::iterator it) {
    // Keeps cacheBytes_ equal to the sum over the remaining looks; it must be read before the
    // erase destroys the look and its pictures.
    cacheBytes_ -= it->second.bytes;
    looks_.erase(it);
}

}  // namespace rt
