// The robot family at a glance: every character in every facing and outfit on one sheet, and
// checks that each outfit and each character really changes the silhouette.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/robots/RobotArt.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Sprite.h"
#include "support/TestOutput.h"

namespace {

constexpr int kScale = 3;
constexpr int kPitch = 34;  // cell pitch on the sheet, in cell pixels

// A body clip as the robot view dresses it: the innermost "bodyMc" shows the outfit.
std::shared_ptr<rt::MovieClip> dressed(const std::string& name, int cloth) {
    auto clip = rt::Library::createAs<rt::MovieClip>(name);
    auto inner = clip;
    while (auto next = std::dynamic_pointer_cast<rt::MovieClip>(inner->getChildByName("bodyMc")))
        inner = next;
    inner->gotoAndStop(cloth + 1);
    clip->stop();
    return clip;
}

std::string bodyName(int robot, const std::string& ride, const std::string& facing) {
    return "_r" + std::to_string(robot) + ride + facing;
}

// Which pixels of a 30 x 30 cell (at 2x) a picture covers.
std::vector<bool> silhouette(const std::shared_ptr<rt::MovieClip>& clip) {
    rt::Sprite holder;
    rt::Renderer renderer;
    auto image = renderer.renderImage(
        *clip, 80, 80, rt::Matrix::translation(5, 10).then(rt::Matrix::scaling(2, 2)), 0);
    std::vector<bool> mask;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            mask.push_back((image->getPixel32(x, y) >> 24) > 128);
    return mask;
}

int difference(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Lays the clips out in rows, writes the picture and checks that it reached the file and that
// every cell shows a drawn robot, not an empty or nearly empty clip.
void writeSheet(const std::string& file,
                const std::vector<std::vector<std::shared_ptr<rt::MovieClip>>>& rows) {
    constexpr std::uint32_t kBackground = 0xFFF3E3C3;
    auto sheet = std::make_shared<rt::Sprite>();
    std::size_t columns = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        columns = std::max(columns, rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rows[r][c]->setX(2 + double(c * kPitch));
            rows[r][c]->setY(4 + double(r * kPitch));
            sheet->addChild(rows[r][c]);
        }
    }
    rt::Renderer renderer;
    auto image = renderer.renderImage(*sheet, int(columns * kPitch * kScale),
                                      int(rows.size() * kPitch * kScale),
                                      rt::Matrix::scaling(kScale, kScale), kBackground);
    const auto path = testsupport::outputPath(file);
    std::filesystem::remove(path);
    image->writePNG(path.string());
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::file_size(path), image->encodePNG().size()) << path;

    constexpr int kCell = kPitch * kScale;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            int inked = 0;
            for (int y = int(r) * kCell; y < int(r + 1) * kCell; ++y)
                for (int x = int(c) * kCell; x < int(c + 1) * kCell; ++x)
                    inked += image->getPixel32(x, y) != kBackground;
            EXPECT_GT(inked, kCell * kCell / 10)
                << file << ": cell row " << r << " column " << c << " is nearly empty";
        }
}

class RobotSheet : public testing::Test {
protected:
    static void SetUpTestSuite() { art::registerSymbols(); }
};

// Rows: robot 0..5 facing up, then down, left, right; columns: outfits 0..6. Then the rides.
TEST_F(RobotSheet, EveryCharacterFacingAndOutfit) {
    std::vector<std::vector<std::shared_ptr<rt::MovieClip>>> rows;
    for (const auto& facing : art::RobotArt::facings())
        for (int robot = 0; robot < 6; ++robot) {
            rows.emplace_back();
            for (int cloth = 0; cloth < 7; ++cloth)
                rows.back().push_back(dressed(bodyName(robot, "", facing), cloth));
        }
    writeSheet("robots_sheet.png", rows);

    rows.clear();
    for (const auto& ride : art::RobotArt::rides()) {
        if (ride.empty()) continue;
        rows.emplace_back();
        for (int robot = 0; robot < 6; ++robot)
            for (const auto& facing : art::RobotArt::facings())
                rows.back().push_back(dressed(bodyName(robot, ride, facing), robot));
    }
    writeSheet("robots_rides.png", rows);
}

// An outfit that left the outline unchanged would be a tint, not a new look; a frame off by one
// would show the same outfit twice.
TEST_F(RobotSheet, OutfitsChangeTheSilhouette) {
    for (int robot = 0; robot < 6; ++robot) {
        for (const auto& facing : art::RobotArt::facings()) {
            std::vector<std::vector<bool>> looks;
            for (int cloth = 0; cloth < 7; ++cloth)
                looks.push_back(silhouette(dressed(bodyName(robot, "", facing), cloth)));
            for (int a = 0; a < 7; ++a)
                for (int b = a + 1; b < 7; ++b)
                    EXPECT_GT(difference(looks[a], looks[b]), 20)
                        << "robot " << robot << facing << " outfits " << a << " and " << b;
        }
    }
}

// The characters differ by head shape, not only by colour.
TEST_F(RobotSheet, CharactersHaveTheirOwnHeads) {
    std::vector<std::vector<bool>> heads;
    for (int robot = 0; robot < 6; ++robot)
        heads.push_back(silhouette(dressed(bodyName(robot, "", "_Down"), 0)));
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            EXPECT_GT(difference(heads[a], heads[b]), 20) << a << " and " << b;
}

// The walk cycle alternates the feet; a ride's walk loops before its crash; the knock-out ends
// on its last frame.
TEST_F(RobotSheet, ClipTimingsTheCodeRelies) {
    auto walk = rt::Library::createAs<rt::MovieClip>("_r0_Right");
    EXPECT_EQ(walk->totalFrames(), 2);
    auto foot = walk->getChildByName("rightfoot");
    ASSERT_TRUE(foot);
    const double y1 = foot->y();
    walk->gotoAndStop(2);
    EXPECT_NE(walk->getChildByName("rightfoot")->y(), y1);
    EXPECT_EQ(walk->getChildByName("rightfoot"), foot)
        << "the feet are one instance across the cycle";

    for (std::string ride : {"_Plane", "_Car", "_Dragon"}) {
        auto clip = rt::Library::createAs<rt::MovieClip>("_r1" + ride + "_Down");
        for (int i = 0; i < 10; ++i) {
            clip->nextFrame();
            if (clip->currentFrame() == 3) clip->gotoAndStop(3);  // the loop hook runs on entry
            EXPECT_LT(clip->currentFrame(), 4) << ride << " walked into its crash";
        }
        EXPECT_EQ(clip->getChildByName("hand2") != nullptr, ride == "_Plane")
            << "only the motorcycle shows the shield";
        clip->gotoAndPlay("dead");
        EXPECT_EQ(clip->currentLabel(), "dead");
        EXPECT_GT(clip->totalFrames(), 6);
    }
    auto frog = rt::Library::createAs<rt::MovieClip>("_r2_Frog_Left");
    EXPECT_GE(frog->totalFrames(), 30);
    frog->gotoAndPlay("dead");
    EXPECT_GT(frog->currentFrame(), art::RobotArt::FROG_JUMP_START);

    auto dead = rt::Library::createAs<rt::MovieClip>("_r3_Dead");
    dead->gotoAndStop(dead->totalFrames());
    EXPECT_FALSE(dead->isPlaying());
    for (const auto& f : art::RobotArt::facings()) EXPECT_TRUE(rt::Library::has("nombril" + f));
}

// The screens' robot picture: frame n + 1 holds "robot<n>", whose "bodyMc" has the seven
// outfits; "robot<n>" is animated and replays from frame 1.
TEST_F(RobotSheet, ScreenPictureShowsEachRobotWithItsOutfits) {
    auto picture = art::RobotArt::makeRobotPicture();
    EXPECT_EQ(picture->totalFrames(), 6);
    for (int n = 0; n < 6; ++n) {
        picture->gotoAndStop(n + 1);
        auto robot = std::dynamic_pointer_cast<rt::MovieClip>(
            picture->getChildByName("robot" + std::to_string(n)));
        ASSERT_TRUE(robot) << n;
        EXPECT_EQ(picture->getChildByName("robot" + std::to_string((n + 1) % 6)), nullptr);
        EXPECT_GT(robot->totalFrames(), 1);
        auto body = std::dynamic_pointer_cast<rt::MovieClip>(robot->getChildByName("bodyMc"));
        ASSERT_TRUE(body);
        EXPECT_EQ(body->totalFrames(), 7);
    }
}

}  // namespace
