#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/SdlRuntime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/system/MainLoop.h"

namespace {

// The off-screen video and audio drivers, and a scratch data folder for the save store, so the
// window backend runs here without a display and without touching the user's files.
class SdlRuntimeTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        const char* out = std::getenv("TONVEX_TEST_OUT");
        dir_ = std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) /
               "sdl-runtime";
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

// What the window shows, read back from its surface: the stage scaled to the window's height
// (600 / 510) between black pillars 188 px wide, its 4-unit frame at the very edge of the picture.
TEST_F(SdlRuntimeTest, ShowsTheStageLetterBoxedAtTheWindowsPixelSize) {
    sdl::SdlRuntime::Options options;
    options.windowWidth = 1200;
    options.windowHeight = 600;
    sdl::SdlRuntime runtime(options);
    auto art = std::make_shared<rt::Shape>();
    art->graphics().beginFill(0x0000FF);
    art->graphics().drawRect(0, 0, 700, 510);
    art->graphics().endFill();
    art->graphics().beginFill(0xFF0000);
    art->graphics().drawRect(4, 4, 692, 502);
    art->graphics().endFill();
    runtime.stage().addChild(art);
    ASSERT_TRUE(runtime.runTicks(2));
    const std::string path = (dir_ / "letterbox.png").string();
    runtime.redrawAndCapture(path);

    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(png), 1200);
    ASSERT_EQ(cairo_image_surface_get_height(png), 600);
    auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto rgb = [&](int x, int y) {
        return *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF;
    };
    EXPECT_EQ(rgb(0, 300), 0x000000u);
    EXPECT_EQ(rgb(187, 300), 0x000000u);
    EXPECT_EQ(rgb(189, 300), 0x0000FFu);   // the frame's left edge
    EXPECT_EQ(rgb(600, 2), 0x0000FFu);     // top edge
    EXPECT_EQ(rgb(600, 300), 0xFF0000u);   // inside
    EXPECT_EQ(rgb(1010, 300), 0x0000FFu);  // right edge
    EXPECT_EQ(rgb(1013, 300), 0x000000u);
    EXPECT_EQ(rgb(1199, 599), 0x000000u);
    cairo_surface_destroy(png);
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
