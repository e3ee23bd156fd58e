#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/SdlRuntime.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/system/MainLoop.h"
#include "support/TestOutput.h"

namespace {

// The off-screen video driver (unless TONVEX_TEST_VIDEO names another, as the run under a
// virtual X server does), the silent audio driver and a scratch data folder for the save store, so
// the window backend runs here without a display and without touching the user's files.
class SdlRuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        const char* video = std::getenv("TONVEX_TEST_VIDEO");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, video ? video : "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        dir_ = testsupport::outputRoot() / "sdl-runtime";
        std::filesystem::create_directories(dir_);
        setenv("XDG_DATA_HOME", dir_.c_str(), 1);
        rt::MainLoop::instance().reset();
    }
    void TearDown() override {
        rt::MainLoop::instance().reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    }
    std::filesystem::path dir_;
};

struct FrameCounter : rt::Object {
    int frames = 0;
    void onFrame(rt::Event&) { ++frames; }
};

struct Pixels {
    explicit Pixels(const std::string& path)
        : owned(cairo_image_surface_create_from_png(path.c_str())), png(owned.get()) {}
    bool ok() const { return cairo_surface_status(png) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(png); }
    int height() const { return cairo_image_surface_get_height(png); }
    std::uint32_t rgb(int x, int y) const {
        const unsigned char* row =
            cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    rt::CairoSurface owned;
    cairo_surface_t* png;
};

// A blue stage with a red inside and a 4-unit blue frame at its very edge.
void addFramedArt(rt::Stage& stage) {
    auto art = std::make_shared<rt::Shape>();
    art->graphics().beginFill(0x0000FF);
    art->graphics().drawRect(0, 0, 700, 510);
    art->graphics().endFill();
    art->graphics().beginFill(0xFF0000);
    art->graphics().drawRect(4, 4, 692, 502);
    art->graphics().endFill();
    stage.addChild(art);
}

// What the window shows, read back from its surface: the stage scaled to the window's height
// (600 / 510) between black pillars 188 px wide, its frame at the very edge of the picture.
void expectPillarBoxed(const Pixels& shot) {
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 1200);
    ASSERT_EQ(shot.height(), 600);
    EXPECT_EQ(shot.rgb(0, 300), 0x000000u);
    EXPECT_EQ(shot.rgb(187, 300), 0x000000u);
    EXPECT_EQ(shot.rgb(189, 300), 0x0000FFu);   // the frame's left edge
    EXPECT_EQ(shot.rgb(600, 2), 0x0000FFu);     // top edge
    EXPECT_EQ(shot.rgb(600, 300), 0xFF0000u);   // inside
    EXPECT_EQ(shot.rgb(1010, 300), 0x0000FFu);  // right edge
    EXPECT_EQ(shot.rgb(1013, 300), 0x000000u);
    EXPECT_EQ(shot.rgb(1199, 599), 0x000000u);
}

TEST_F(SdlRuntimeTest, ShowsTheStageLetterBoxedAtTheWindowsPixelSize) {
    sdl::SdlRuntime::Options options;
    options.windowWidth = 1200;
    options.windowHeight = 600;
    sdl::SdlRuntime runtime(options);
    addFramedArt(runtime.stage());
    ASSERT_TRUE(runtime.runTicks(2));
    const std::string path = (dir_ / "letterbox.png").string();
    runtime.redrawAndCapture(path);
    expectPillarBoxed(Pixels(path));
}

// After a resize the picture is drawn again at the new size (a stale texture or letter-box
// would leave the old 700 x 510 picture in the corner).
TEST_F(SdlRuntimeTest, ResizingRedrawsAtTheNewSize) {
    sdl::SdlRuntime runtime({});
    addFramedArt(runtime.stage());
    ASSERT_TRUE(runtime.runTicks(1));
    SDL_SetWindowSize(SDL_GetWindowFromID(runtime.window().id()), 1200, 600);
    ASSERT_TRUE(runtime.runTicks(2));
    ASSERT_EQ(runtime.window().pixelWidth(), 1200);
    const std::string path = (dir_ / "resized.png").string();
    runtime.redrawAndCapture(path);
    expectPillarBoxed(Pixels(path));
}

// Frame rate 0: no frame runs, but timers still fire in real time (one ends the loop here).
TEST_F(SdlRuntimeTest, TimersRunWhileTheFrameRateIsZero) {
    sdl::SdlRuntime runtime({});
    FrameCounter counter;
    runtime.stage().addEventListener(rt::Event::ENTER_FRAME, &counter, &FrameCounter::onFrame);
    runtime.stage().setFrameRate(0);
    auto& loop = rt::MainLoop::instance();
    int fired = 0;
    loop.schedule(loop.now() + 15, [&] { ++fired; });
    loop.schedule(loop.now() + 30, [&] { runtime.quit(); });
    runtime.run();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(counter.frames, 0);
}

}  // namespace
