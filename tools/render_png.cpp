// Renders a registered art symbol (one frame of it, or all frames side by side) or the runtime's
// test scene to a PNG file, so art can be looked at outside the game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "art/ArtSymbols.h"
#include "platform/headless/TestScene.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"

namespace {

// Added on both sides of a frame, so neighbours stand 16 stage pixels apart.
constexpr double kMargin = 8;  // room around each frame for glows

void usage() {
    std::printf(
        "usage: render_png [options] SYMBOL | --scene\n"
        "  --scene         the runtime's test scene (700 x 510)\n"
        "  --out FILE      output file (default: SYMBOL.png or scene.png)\n"
        "  --scale S       device pixels per stage pixel (default 2)\n"
        "  --frame N       only frame N of a clip (default: every frame, side by side)\n"
        "  --frames A:B    only frames A to B of a clip\n"
        "  --columns N     wrap the frames into rows of N\n"
        "  --nested N      also stop every nested clip on its frame N\n"
        "  --cell          frames at their own registration, in equal 30-pixel-grid cells\n"
        "  --list          print the registered symbol names\n");
}

// The defaults show a whole clip in one row, each frame packed by its own bounds.
struct Layout {
    int first = 1, last = 0;  // last 0: to the clip's end
    int columns = 0;          // 0: one row
    bool cells = false;       // keep each frame's registration on a grid of equal cells
    int nested = 0;           // 0: nested clips stay on their first frame
};

// Leaves the object passed in on its own frame and moves just the clips below it. Each clip is
// stopped before its children are visited, because changing its frame can change which children it
// has.
void stopNested(rt::DisplayObject& object, int frame) {
    auto* container = dynamic_cast<rt::DisplayObjectContainer*>(&object);
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) clip->gotoAndStop(frame);
        stopNested(*child, frame);
    }
}

// Every chosen frame of `object` (a clip) or the object itself, laid left to right in `sheet`,
// wrapped into rows when asked.
void layFrames(const rt::DisplayObjectPtr& object, const Layout& layout, rt::Sprite& sheet) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object);
    // An object that is no clip counts as one frame. For a clip of 10 frames, 8:20 shows 8 to 10,
    // and 12:20 shows frame 10 alone, since first is clamped to the shortened last.
    const int last =
        clip ? (layout.last ? std::min(layout.last, clip->totalFrames()) : clip->totalFrames()) : 1;
    const int first = clip ? std::clamp(layout.first, 1, last) : 1;
    std::vector<std::pair<rt::DisplayObjectPtr, rt::Rectangle>> shown;
    for (int f = first; f <= last; ++f) {
        rt::DisplayObjectPtr one = object;
        if (clip) {
            // One instance can stand on just one frame, so each further frame needs a copy of its
            // own, created by the name that main set on the object.
            one = f == first ? object : rt::Library::create(object->name());
            std::static_pointer_cast<rt::MovieClip>(one)->gotoAndStop(f);
        }
        if (layout.nested) stopNested(*one, layout.nested);
        // Measured after the frame and the nested clips are set, as both can change the bounds.
        // They are in the object's own coordinates, so box.x below is the art's offset from its
        // registration point.
        shown.emplace_back(one, one->getBounds(one.get()));
    }
    // In cells, every frame gets the union of the frames' bounds, so registrations line up.
    rt::Rectangle all = shown.front().second;
    for (const auto& [o, b] : shown) all = all.united(b);
    double x = 0, y = 0, rowHeight = 0;
    int column = 0;
    for (auto& [one, b] : shown) {
        const rt::Rectangle box = layout.cells ? all : b;
        // Tested before a frame is placed, so a full last row does not open an empty one. The row
        // height is still that of the finished row here.
        if (layout.columns && column == layout.columns) {
            x = 0, y += rowHeight + 2 * kMargin, rowHeight = 0, column = 0;
        }
        // Subtracting the box's origin puts its left edge one margin in: with x at 0 and box.x at
        // -10 the object goes to 18, and its art starts at 8.
        one->setX(x - box.x + kMargin);
        one->setY(y - box.y + kMargin);
        // An empty frame still gets a slot one pixel wide plus margins, so the count of places
        // matches the frames.
        x += std::max(1.0, box.width) + 2 * kMargin;
        rowHeight = std::max(rowHeight, box.height);
        ++column;
        sheet.addChild(one);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string symbol, out;
    double scale = 2;
    int frame = 0;
    Layout layout;
    bool scene = false, list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option or symbol.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") return usage(), 0;
        if (a == "--scene")
            scene = true;
        else if (a == "--list")
            list = true;
        else if (a == "--out")
            out = value();
        else if (a == "--scale")
            scale = std::atof(value().c_str());
        else if (a == "--frame")
            frame = std::atoi(value().c_str());
        else if (a == "--frames") {
            // "2:5" gives 2 to 5 and "4" gives frame 4 alone. "3:" leaves last at 0, which runs to
            // the clip's end.
            const std::string v = value();
            const auto colon = v.find(':');
            layout.first = std::atoi(v.substr(0, colon).c_str());
            layout.last =
                colon == std::string::npos ? layout.first : std::atoi(v.substr(colon + 1).c_str());
        } else if (a == "--columns")
            layout.columns = std::atoi(value().c_str());
        else if (a == "--nested")
            layout.nested = std::atoi(value().c_str());
        else if (a == "--cell")
            layout.cells = true;
        else if (!a.empty() && a[0] == '-')
            return usage(), 2;
        else
            symbol = a;
    }
    // Written as a negated range so that NaN is refused too; text that is not a number reads as 0
    // and is refused as well.
    if (!(scale > 0 && scale <= 16)) {
        std::fprintf(stderr, "scale must be in (0, 16]\n");
        return 2;
    }
    try {
        // Must come before both the listing and the create call, which read the library it fills.
        art::registerSymbols();
        if (list) {
            for (const auto& name : rt::Library::names()) std::printf("%s\n", name.c_str());
            return 0;
        }
        if (!scene && symbol.empty()) return usage(), 2;

        rt::DisplayObjectPtr root;
        if (scene) {
            root = headless::TestScene().root();
        } else {
            auto object = rt::Library::create(symbol);
            // layFrames creates its further copies from this name.
            object->setName(symbol);
            auto row = rt::make<rt::Sprite>();
            // A single frame given with --frame overrides a --frames range; 0 means it was not
            // given.
            if (frame) layout.first = layout.last = frame;
            layFrames(object, layout, *row);
            root = row;
        }
        rt::Rectangle b = scene ? rt::Rectangle(0, 0, 700, 510) : root->getBounds(root.get());
        // The sheet is drawn from its origin, so the right and bottom edges set the size, not the
        // bounds' width and height. One frame 30 wide ends at 38; with the margin that is 46, or
        // 92 pixels at scale 2.
        double w = scene ? b.width : b.right() + kMargin,
               h = scene ? b.height : b.bottom() + kMargin;
        rt::Renderer renderer;
        // Rounding up keeps a partly covered last pixel, and the minimum of 1 avoids an image
        // without size.
        auto image = renderer.renderImage(*root, std::max(1, int(std::ceil(w * scale))),
                                          std::max(1, int(std::ceil(h * scale))),
                                          rt::Matrix::scaling(scale, scale), 0x00000000);
        if (out.empty()) out = (scene ? std::string("scene") : symbol) + ".png";
        image->writePNG(out);
        std::printf("%s: %d x %d\n", out.c_str(), image->width(), image->height());
    } catch (const std::exception& e) {
        // Failures while loading, drawing or writing exit with 1; bad arguments exit with 2.
        std::fprintf(stderr, "render_png: %s\n", e.what());
        return 1;
    }
    return 0;
}
