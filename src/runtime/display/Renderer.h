#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/display/CairoHandles.h"
#include "runtime/filters/BitmapFilter.h"
#include "runtime/geom/ColorTransform.h"
#include "runtime/geom/Matrix.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class BitmapData;
class DamageRegion;
class DisplayObject;

// Draws a display tree with cairo: children back to front after their parent, through their
// transforms, with alpha, visibility, colour transforms, filters and clip rectangles.
//
// Caching: pictures are keyed by what they show, not by which object shows them. A subtree (or
// a shape's or text's own content) is described by a key made of its content digests, colour
// transform, filters, clip and its children's transforms and keys, with its device scale,
// rotation and skew. The second time a key is drawn (by the same object on a later frame, or
// by another object showing the same, such as the parts a timeline makes anew for each frame)
// it is rasterised once into a surface and from then on only blitted; moving it keeps the
// picture (four sub-pixel phases per axis are kept). The parts of a picture being made are
// blitted when pictured already and otherwise drawn into it, not pictured on their own; a plain
// holder of one child leaves the picture to the child. Pictures unused for a while are dropped,
// and beyond a byte budget the least recently used go first. Keep one renderer per output for
// the caching to pay; a fresh renderer draws everything as vectors.
//
// Frames drawn with renderChanges() onto a target that keeps its pixels are drawn only where
// they differ from the last one: the trees of the two frames are compared object by object
// (how each subtree looks, where, how opaque), and the areas of what appeared, went, moved or
// changed are filled with the background and drawn again, everything in them in its order.
class Renderer {
public:
    struct Stats {
        int blits = 0;         // cached pictures drawn
        int builds = 0;        // cached pictures made
        int groups = 0;        // uncached group surfaces (alpha, colour transform, filters)
        int contentDraws = 0;  // renderContent calls
        double redrawn = 0;    // device pixels drawn anew by renderChanges
    };

    // Default budget of the cached pictures, in bytes.
    static constexpr std::size_t kDefaultCacheLimit = 192u << 20;

    explicit Renderer(std::size_t cacheLimit = kDefaultCacheLimit);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` as it stands in its parent (own transform, alpha, visibility, colour
    // transform, filters and clip included) into `cr`; `base` maps the parent's coordinates to
    // device pixels of `cr`'s target. Whatever is there already stays underneath.
    void render(const DisplayObject& root, cairo_t* cr, const Matrix& base);
    // Draws `root` in its own coordinates: its own transform, alpha, visibility, colour
    // transform, filters and clip play no part; `colorTransform` applies to the whole.
    // `smoothing` filters the bitmaps drawn.
    void renderOwnSpace(const DisplayObject& root, cairo_t* cr, const Matrix& base,
                        const ColorTransform& colorTransform, bool smoothing);

    // Draws `root` as render() does onto `cr`'s target, which must still hold the last frame
    // drawn there by this call; only the parts that look different are filled with
    // `background` (0xAARRGGBB) and drawn again. The first frame, a new target, viewport or
    // background, the frame after one an exception broke off, and any frame after
    // forgetFrame() are drawn whole.
    void renderChanges(const DisplayObject& root, cairo_t* cr, const Matrix& base,
                       std::uint32_t background);
    // The target of renderChanges no longer holds its last frame: the next one is drawn whole.
    void forgetFrame();

    // A new picture of `root` (drawn as render() does) over a background colour (0xAARRGGBB),
    // `pixelWidth` x `pixelHeight`, through `base`.
    std::shared_ptr<BitmapData> renderImage(const DisplayObject& root, int pixelWidth,
                                            int pixelHeight, const Matrix& base,
                                            std::uint32_t background = 0xFFFFFFFF);

    // For renderContent: the context to draw into, set to the object's coordinates.
    cairo_t* context() const { return cr_; }
    // For renderContent: whether bitmaps should be filtered whatever their own flag.
    bool smoothing() const { return smoothing_; }

    const Stats& stats() const { return stats_; }
    // Bytes held by the cache (pictures and bookkeeping); at most the budget after a frame.
    std::size_t cacheBytes() const { return cacheBytes_; }
    // Looks the cache knows, pictured or only seen once so far.
    std::size_t cachedLooks() const { return looks_.size(); }
    void clearCache();

private:
    using Surface = CairoSurface;
    using Pattern = CairoPattern;
    // What the renderer needs to know of a concrete display object class.
    struct Kind {
        std::uint64_t id = 0;  // in order of first sight, mixed into keys
        bool container = false;
        bool bitmap = false;
    };

    // One visited object of the current frame, in drawing order (pre-order).
    struct Node {
        const DisplayObject* object = nullptr;
        Matrix matrix;             // object -> device
        Rectangle bounds;          // painted area in device pixels, filters and clips included
        std::uint64_t key = 0;     // how the subtree looks, apart from its own position and alpha
        std::uint64_t ownKey = 0;  // the same without the children: content, colour, filters, clip
        double alpha = 1;
        const ColorTransform* colorTransform = nullptr;
        const std::vector<std::shared_ptr<BitmapFilter>>* filters = nullptr;
        const std::optional<Rectangle>* clip = nullptr;
        std::uint32_t size = 1;  // this node and its descendants
        bool drawable = false;
        bool hasContent = false;
        bool cacheable = false;
        bool filtered = false;  // its filters may spread a child's change beyond the child
    };
    // Where and on what renderChanges drew last, to tell whether the target still shows it.
    struct LastFrame {
        const void* target = nullptr;
        Rectangle viewport;
        std::uint32_t background = 0;
    };
    struct Variant {
        int phaseX, phaseY;  // quarter pixels
        int left, top;       // surface origin relative to the object's whole-pixel position
        Surface surface;
        Pattern pattern;  // over `surface`, reused for every blit
    };
    // One way something has looked (a key), with its pictures by sub-pixel phase.
    struct Look {
        std::uint64_t firstSeen = 0;  // frame
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;  // pictures and bookkeeping
        std::vector<Variant> variants;
    };

    void begin(cairo_t* cr, const Matrix& base);
    std::uint32_t prepare(const DisplayObject& object, const Matrix& parent, bool ownSpace);
    void drawNode(std::uint32_t i, cairo_t* cr, double dx, double dy, const Rectangle& clip);
    void drawBody(std::uint32_t i, cairo_t* cr, double dx, double dy, const Rectangle& clip);
    bool drawCached(std::uint32_t i, cairo_t* cr, double dx, double dy);
    // A new picture of node `i` at the sub-pixel phase (px, py), added to `look`.
    Variant& build(std::uint32_t i, Look& look, int px, int py);
    Surface rasterise(std::uint32_t i, double dx, double dy, int width, int height);
    void finishGroup(const Node& n, cairo_surface_t* s) const;
    // Blits with the pattern's own matrix; leaves `cr` at identity with that source.
    static void paint(cairo_t* cr, cairo_pattern_t* pattern, double x, double y, double alpha);
    const Kind& kindOf(const DisplayObject& object);
    static Rectangle deviceClip(cairo_t* cr);
    // Adds to `damage` where node `i` of this frame and node `p` of the last one, the same
    // object or not, differ in look.
    void compare(std::uint32_t i, std::uint32_t p, DamageRegion& damage, std::size_t depth);
    // Drops idle looks now and then, and the least recently used beyond the budget.
    void sweep();
    void drop(std::unordered_map<std::uint64_t, Look>::iterator it);

    std::vector<Node> nodes_;
    // The last frame of renderChanges; empty when the target may not show it. Its object,
    // colour transform, filter and clip pointers may dangle: they are compared, never followed.
    std::vector<Node> last_;
    LastFrame lastFrame_;
    // Scratch lists of compare(), one per depth of the tree.
    struct Level {
        struct Before {
            const DisplayObject* object;
            std::uint32_t index;  // in last_
            bool kept;
        };
        std::vector<Before> before;                                    // the last frame's children
        std::vector<std::pair<std::uint32_t, std::uint32_t>> matches;  // this frame's, last's
    };
    std::vector<Level> levels_;
    std::unordered_map<const std::type_info*, Kind> kinds_;
    std::unordered_map<std::uint64_t, Look> looks_;
    std::size_t cacheLimit_;
    std::size_t cacheBytes_ = 0;
    std::uint64_t frame_ = 0;
    cairo_t* cr_ = nullptr;
    bool smoothing_ = false;
    int building_ = 0;  // pictures of the cache being made, one inside another
    double scaleX_ = 1, scaleY_ = 1;
    Rectangle viewport_;
    ColorTransform rootColorTransform_;
    Stats stats_;
};

}  // namespace rt
