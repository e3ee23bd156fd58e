#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/Window.h"

namespace {

// The off-screen video driver, so the test needs no display (TONVEX_TEST_VIDEO may name another).
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        const char* video = std::getenv("TONVEX_TEST_VIDEO");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, video ? video : "dummy");
    }
    void TearDown() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr); }
};

// A square stage in a 300 x 100 window: the picture must land in the middle third, 1:1, with
// black pillars either side; a wrong stride, offset or size shows at the sampled edges.
TEST_F(WindowTest, DrawsThePictureInTheLetterBoxWithBlackBars) {
    sdl::Window window("test", 300, 100);
    sdl::LetterBox box = window.letterBox(50, 50);
    ASSERT_EQ(box.left(), 100);
    ASSERT_EQ(box.width(), 100);

    // Left half red, right half green, top row blue, with a padded stride.
    const int stride = box.width() + 7;
    std::vector<std::uint32_t> picture(static_cast<size_t>(stride * box.height()), 0xFFFFFFFF);
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            picture[y * stride + x] =
                y == 0 ? 0xFF0000FF : (x < box.width() / 2 ? 0xFFFF0000 : 0xFF00FF00);
        }
    }
    window.draw(box, picture.data(), stride * 4);
    std::vector<std::uint32_t> shot = window.readPixels();
    window.show();
    ASSERT_EQ(shot.size(), 300u * 100u);
    auto at = [&](int x, int y) { return shot[y * 300 + x] | 0xFF000000; };
    EXPECT_EQ(at(0, 50), 0xFF000000u);
    EXPECT_EQ(at(99, 50), 0xFF000000u);
    EXPECT_EQ(at(100, 50), 0xFFFF0000u);
    EXPECT_EQ(at(149, 50), 0xFFFF0000u);
    EXPECT_EQ(at(150, 50), 0xFF00FF00u);
    EXPECT_EQ(at(199, 99), 0xFF00FF00u);
    EXPECT_EQ(at(120, 0), 0xFF0000FFu);
    EXPECT_EQ(at(200, 50), 0xFF000000u);
    EXPECT_EQ(at(299, 0), 0xFF000000u);
}

}  // namespace
