// Renders a registered art symbol (one frame of it, or all frames side by side) or the runtime's
// test scene to a PNG file, so art can be looked at outside the game.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "art/ArtSymbols.h"
#include "platform/headless/TestScene.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"

namespace {

constexpr double kMargin = 8;  // room around each frame for glows

void usage() {
    std::printf(
        "usage: render_png [options] SYMBOL | --scene\n"
        "  --scene         the runtime's test scene (700 x 510)\n"
        "  --out FILE      output file (default: SYMBOL.png or scene.png)\n"
        "  --scale S       device pixels per stage pixel (default 2)\n"
        "  --frame N       only frame N of a clip (default: every frame, side by side)\n"
        "  --list          print the registered symbol names\n");
}

// Every frame of `object` (a clip) or the object itself, laid left to right in `row`.
void layFrames(const rt::DisplayObjectPtr& object, int onlyFrame, rt::Sprite& row) {
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object);
    int frames = clip && onlyFrame == 0 ? clip->totalFrames() : 1;
    double x = 0;
    for (int f = 1; f <= frames; ++f) {
        rt::DisplayObjectPtr shown = object;
        if (clip) {
            shown = f == 1 ? object : rt::Library::create(object->name());
            auto c = std::static_pointer_cast<rt::MovieClip>(shown);
            c->gotoAndStop(onlyFrame ? onlyFrame : f);
        }
        rt::Rectangle b = shown->getBounds(shown.get());
        shown->setX(x - b.x + kMargin);
        shown->setY(-b.y + kMargin);
        x += std::max(1.0, b.width) + 2 * kMargin;
        row.addChild(shown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string symbol, out;
    double scale = 2;
    int frame = 0;
    bool scene = false, list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        else if (!a.empty() && a[0] == '-')
            return usage(), 2;
        else
            symbol = a;
    }
    if (!(scale > 0 && scale <= 16)) {
        std::fprintf(stderr, "scale must be in (0, 16]\n");
        return 2;
    }
    try {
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
            object->setName(symbol);
            auto row = rt::make<rt::Sprite>();
            layFrames(object, frame, *row);
            root = row;
        }
        rt::Rectangle b = scene ? rt::Rectangle(0, 0, 700, 510) : root->getBounds(root.get());
        double w = scene ? b.width : b.right() + kMargin,
               h = scene ? b.height : b.bottom() + kMargin;
        rt::Renderer renderer;
        auto image = renderer.renderImage(*root, std::max(1, int(std::ceil(w * scale))),
                                          std::max(1, int(std::ceil(h * scale))),
                                          rt::Matrix::scaling(scale, scale), 0x00000000);
        if (out.empty()) out = (scene ? std::string("scene") : symbol) + ".png";
        image->writePNG(out);
        std::printf("%s: %d x %d\n", out.c_str(), image->width(), image->height());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "render_png: %s\n", e.what());
        return 1;
    }
    return 0;
}
