// Opens the game window with a test stage, runs a few frames and saves what the window shows
// (read back from the drawing surface) as a PNG: a check that the window backend scales the
// stage crisply and letter-boxes it. Run it under a virtual X server on machines without one.
//
//   window_check --width 1200 --height 600 --frames 10 --out window.png
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl/SdlRuntime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace {

int toInt(std::string_view s, int fallback) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && v > 0 ? v : fallback;
}

// The stage's whole 700 x 510 area in a colour with a 4 px frame at its very edge, so the
// screenshot shows exactly where the stage ends and the bars begin; a circle and a hairline
// grid show whether curves and thin lines stay sharp when scaled; a text line shows the fonts.
void buildTestStage(rt::Stage& stage) {
    const double w = stage.stageWidth(), h = stage.stageHeight();
    auto back = std::make_shared<rt::Shape>();
    auto& g = back->graphics();
    g.beginFill(0xF3E3C3);
    g.drawRect(0, 0, w, h);
    g.endFill();
    g.beginFill(0xC8553D);
    g.drawRect(0, 0, w, 4);
    g.drawRect(0, h - 4, w, 4);
    g.drawRect(0, 4, 4, h - 8);
    g.drawRect(w - 4, 4, 4, h - 8);
    g.endFill();
    g.lineStyle(1, 0x2B1D12, 0.35);
    for (double x = 40; x < w; x += 40) {
        g.moveTo(x, 4);
        g.lineTo(x, h - 4);
    }
    for (double y = 40; y < h; y += 40) {
        g.moveTo(4, y);
        g.lineTo(w - 4, y);
    }
    stage.addChild(back);

    auto circle = std::make_shared<rt::Shape>();
    circle->graphics().lineStyle(2, 0x2B1D12);
    circle->graphics().beginFill(0x2E86AB);
    circle->graphics().drawCircle(0, 0, 120);
    circle->graphics().endFill();
    circle->graphics().beginFill(0xFFFFFF, 0.5);
    circle->graphics().drawEllipse(-70, -90, 60, 36);
    circle->graphics().endFill();
    circle->setX(w / 2);
    circle->setY(h / 2);
    stage.addChild(circle);

    auto text = std::make_shared<rt::TextField>();
    text->setDefaultTextFormat(rt::TextFormat("DejaVu Sans", 20, 0x2B1D12, true));
    text->setAutoSize(rt::TextFieldAutoSize::Left);
    text->setText("Tonvex window check: 700 x 510 stage");
    text->setX(24);
    text->setY(20);
    stage.addChild(text);
}

}  // namespace

int main(int argc, char** argv) {
    sdl::SdlRuntime::Options options;
    int frames = 10;
    std::string out = "window_check.png";
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view arg = argv[i];
        if (arg == "--width") options.windowWidth = toInt(argv[i + 1], 0);
        if (arg == "--height") options.windowHeight = toInt(argv[i + 1], 0);
        if (arg == "--frames") frames = toInt(argv[i + 1], frames);
        if (arg == "--out") out = argv[i + 1];
    }
    try {
        sdl::SdlRuntime runtime(options);
        if (!runtime.window().onScreen()) {
            std::fprintf(stderr,
                         "window_check: the video driver \"%s\" shows no window; run it "
                         "under a real or virtual X server (xvfb-run -a window_check ...)\n",
                         SDL_GetCurrentVideoDriver());
            return 1;
        }
        buildTestStage(runtime.stage());
        runtime.runTicks(frames);
        runtime.redrawAndCapture(out);
        std::printf("window %d x %d (pixels %d x %d): wrote %s\n", runtime.window().width(),
                    runtime.window().height(), runtime.window().pixelWidth(),
                    runtime.window().pixelHeight(), out.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "window_check: %s\n", e.what());
        return 1;
    }
}
