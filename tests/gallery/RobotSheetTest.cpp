// The robot family at a glance: every character in every facing and outfit on one sheet, and
// checks that each outfit and each character really changes the silhouette.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

constexpr int kPitch = 34;      // cell pitch on the sheet, in cell pixels
constexpr int kRidePitch = 50;  // the rides reach past their cell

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
                const std::vector<std::vector<std::shared_ptr<rt::MovieClip>>>& rows,
                std::uint32_t background = 0xFFF3E3C3, int scale = 3, int pitch = kPitch) {
    auto sheet = std::make_shared<rt::Sprite>();
    std::size_t columns = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        columns = std::max(columns, rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            rows[r][c]->setX((pitch - 30) / 2.0 + double(c * pitch));
            rows[r][c]->setY((pitch - 26) / 2.0 + double(r * pitch));
            sheet->addChild(rows[r][c]);
        }
    }
    rt::Renderer renderer;
    auto image =
        renderer.renderImage(*sheet, int(columns * pitch * scale), int(rows.size() * pitch * scale),
                             rt::Matrix::scaling(scale, scale), background);
    const auto path = testsupport::outputPath(file);
    std::filesystem::remove(path);
    image->writePNG(path.string());
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::file_size(path), image->encodePNG().size()) << path;

    const int kCell = pitch * scale;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            int inked = 0;
            for (int y = int(r) * kCell; y < int(r + 1) * kCell; ++y)
                for (int x = int(c) * kCell; x < int(c + 1) * kCell; ++x)
                    inked += image->getPixel32(x, y) != background;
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
    writeSheet("robots_rides.png", rows, 0xFFF3E3C3, 3, kRidePitch);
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

// A ride's walk loops before its crash; the knock-out ends
// on its last frame.
TEST_F(RobotSheet, ClipTimingsTheCodeRelies) {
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
    // A fall into a hole, for every character and fall direction.
    for (int robot = 0; robot < 6; ++robot)
        for (const auto& f : art::RobotArt::facings())
            EXPECT_TRUE(rt::Library::has("_r" + std::to_string(robot) + "_Dead" + f)) << robot << f;
    for (const auto& f : art::RobotArt::facings()) EXPECT_TRUE(rt::Library::has("nombril" + f));
}

// The floors of the six worlds: the robots must read on each.
constexpr std::array<std::uint32_t, 6> kFloors = {0xFFF3E3C3, 0xFFD9A066, 0xFFF7E1E6,
                                                  0xFF6A994E, 0xFF4B4453, 0xFFE9C46A};

// Every character and facing through the walk cycle, one sheet per world floor at 3x and 1x.
TEST_F(RobotSheet, WalkCycleOnEveryFloor) {
    for (std::size_t floor = 0; floor < kFloors.size(); ++floor) {
        for (int scale : {3, 1}) {
            std::vector<std::vector<std::shared_ptr<rt::MovieClip>>> rows;
            for (int robot = 0; robot < 6; ++robot)
                for (const auto& facing : art::RobotArt::facings()) {
                    rows.emplace_back();
                    for (int frame = 1; frame <= 8; ++frame) {
                        auto clip = dressed(bodyName(robot, "", facing), (robot + frame) % 7 == 0);
                        clip->gotoAndStop(frame);
                        rows.back().push_back(clip);
                    }
                }
            writeSheet("robots_walk_floor" + std::to_string(floor + 1) + "_x" +
                           std::to_string(scale) + ".png",
                       rows, kFloors[floor], scale);
        }
    }
}

// Eight frames a step cycle: the feet lift clearly and stay one instance each, the body bobs,
// every frame holds the children the robot view reads, and the shields keep in step.
TEST_F(RobotSheet, WalkCycleMovesFeetHandsAndBody) {
    for (int robot = 0; robot < 6; ++robot)
        for (const auto& facing : art::RobotArt::facings()) {
            const std::string name = bodyName(robot, "", facing);
            auto walk = rt::Library::createAs<rt::MovieClip>(name);
            ASSERT_EQ(walk->totalFrames(), 8) << name;
            const auto foot = walk->getChildByName("rightfoot");
            ASSERT_TRUE(foot) << name;
            double footLow = -1e9, footHigh = 1e9, bodyLow = -1e9, bodyHigh = 1e9;
            for (int frame = 1; frame <= 8; ++frame) {
                walk->gotoAndStop(frame);
                for (const char* child : {"bodyMc", "rightfoot", "leftfoot", "hand", "hand2"})
                    EXPECT_TRUE(walk->getChildByName(child)) << name << " frame " << frame << child;
                EXPECT_EQ(walk->getChildByName("rightfoot"), foot) << name << " frame " << frame;
                footLow = std::max(footLow, foot->y());
                footHigh = std::min(footHigh, foot->y());
                const double body = walk->getChildByName("bodyMc")->y();
                bodyLow = std::max(bodyLow, body);
                bodyHigh = std::min(bodyHigh, body);
            }
            EXPECT_GE(footLow - footHigh, 2.5) << name << ": the foot barely lifts";
            EXPECT_GT(bodyLow - bodyHigh, 0.5) << name << ": the body does not bob";
            EXPECT_LT(bodyLow - bodyHigh, 2) << name << ": the body jumps";
            auto shield = rt::Library::createAs<rt::MovieClip>("nombril" + facing);
            EXPECT_EQ(shield->totalFrames(), walk->totalFrames()) << facing;
        }
}

// Every ride in every facing with its rider, then the frog's hop and jump, then each crash.
TEST_F(RobotSheet, RidesHopsAndCrashes) {
    std::vector<std::vector<std::shared_ptr<rt::MovieClip>>> rows;
    for (const auto& facing : art::RobotArt::facings())
        for (int frame : {1, 6, 22}) {
            rows.emplace_back();
            for (int robot = 0; robot < 6; ++robot) {
                auto clip = dressed(bodyName(robot, "_Frog", facing), 0);
                clip->gotoAndStop(frame);
                rows.back().push_back(clip);
            }
        }
    writeSheet("robots_frog_hops.png", rows, kFloors[0], 3, kRidePitch);

    rows.clear();
    for (const auto& ride : art::RobotArt::rides()) {
        if (ride.empty()) continue;
        for (const auto& facing : art::RobotArt::facings()) {
            rows.emplace_back();
            for (int step = 0; step < 8; ++step) {
                auto clip = dressed(bodyName(3, ride, facing), 0);
                clip->gotoAndStop("dead");
                clip->gotoAndStop(clip->currentFrame() + step * 2);
                rows.back().push_back(clip);
            }
        }
    }
    writeSheet("robots_ride_crashes.png", rows, kFloors[0], 3, kRidePitch);
}

// The invincibility intro over robots, every other frame, on a light and on the dark floor.
TEST_F(RobotSheet, InvincibilityIntroOverARobot) {
    for (std::size_t floor : {std::size_t{0}, std::size_t{4}}) {
        std::vector<std::vector<std::shared_ptr<rt::MovieClip>>> rows;
        for (int robot : {0, 5, 2}) {
            rows.emplace_back();
            for (int frame = 1; frame <= 20; frame += 2) {
                auto clip = dressed(bodyName(robot, "", "_Down"), 0);
                auto intro = rt::Library::createAs<rt::MovieClip>("invincibityPlay");
                intro->gotoAndStop(frame);
                clip->addChild(intro);
                rows.back().push_back(clip);
            }
        }
        writeSheet("robots_invincibility_floor" + std::to_string(floor + 1) + ".png", rows,
                   kFloors[floor]);
    }
}

// The knock-out of every character, and the shields carried through the walk the way the robot
// view puts them on: at "hand2", behind the body facing right, playing from the body's frame.
TEST_F(RobotSheet, KnockOutsAndShieldsWithTheWalk) {
    std::vector<std::vector<std::shared_ptr<rt::MovieClip>>> rows;
    for (int robot = 0; robot < 6; ++robot) {
        rows.emplace_back();
        for (int frame = 1; frame <= 24; frame += 3) {
            auto clip = dressed("_r" + std::to_string(robot) + "_Dead", robot);
            clip->gotoAndStop(frame);
            rows.back().push_back(clip);
        }
    }
    writeSheet("robots_knock_outs.png", rows);

    // The falls up to where the robot has shrunk to a speck in the hole.
    rows.clear();
    for (const auto& facing : art::RobotArt::facings()) {
        rows.emplace_back();
        for (int frame = 1; frame <= 13; frame += 2) {
            auto clip = dressed("_r2_Dead" + facing, 2);
            clip->gotoAndStop(frame);
            rows.back().push_back(clip);
        }
    }
    writeSheet("robots_falls.png", rows, kFloors[4]);

    rows.clear();
    for (const auto& facing : art::RobotArt::facings())
        for (int robot : {0, 5}) {
            rows.emplace_back();
            for (int frame = 1; frame <= 8; ++frame) {
                auto clip = dressed(bodyName(robot, "", facing), 6 * (robot == 5));
                auto hand2 = clip->getChildByName("hand2");
                ASSERT_TRUE(hand2);
                auto shield = rt::Library::createAs<rt::MovieClip>("nombril" + facing);
                if (facing == "_Right")
                    clip->addChildAt(shield, 0);
                else
                    clip->addChild(shield);
                shield->setX(hand2->x());
                shield->setY(hand2->y());
                clip->gotoAndStop(frame);
                shield->gotoAndStop(clip->currentFrame());
                rows.back().push_back(clip);
            }
        }
    writeSheet("robots_shields.png", rows);
}

// Where a picture covers pixels, in cell units (renders at 2x with room on every side).
struct Extent {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    double width() const { return right - left; }
};
Extent inkedExtent(rt::DisplayObject& picture) {
    rt::Renderer renderer;
    auto image = renderer.renderImage(
        picture, 140, 140, rt::Matrix::translation(20, 20).then(rt::Matrix::scaling(2, 2)), 0);
    Extent e;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            if ((image->getPixel32(x, y) >> 24) > 100) {
                e.left = std::min(e.left, x / 2.0 - 20);
                e.right = std::max(e.right, x / 2.0 - 20);
                e.top = std::min(e.top, y / 2.0 - 20);
                e.bottom = std::max(e.bottom, y / 2.0 - 20);
            }
    return e;
}

// A ride is bigger than the robot on it, wider by a good margin seen from the side; the frog
// has its own colour, not the green of the green character.
TEST_F(RobotSheet, RidesAreBiggerThanTheirRiders) {
    for (const auto& ride : art::RobotArt::rides()) {
        if (ride.empty()) continue;
        for (const auto& facing : art::RobotArt::facings())
            for (int robot = 0; robot < 6; ++robot) {
                const std::string name = bodyName(robot, ride, facing);
                auto clip = dressed(name, 0);
                auto rider = clip->getChildByName("bodyMc");
                ASSERT_TRUE(rider) << name;
                const Extent riderExtent = inkedExtent(*rider);
                rider->setVisible(false);
                const Extent rideExtent = inkedExtent(*clip);
                const bool side = facing == "_Left" || facing == "_Right";
                EXPECT_GT(rideExtent.width(), riderExtent.width() + (side ? 8 : 0))
                    << name << ": the ride is narrower than its rider";
            }
    }
    auto frog = dressed("_r2_Frog_Down", 0);
    frog->getChildByName("bodyMc")->setVisible(false);
    rt::Renderer renderer;
    auto image = renderer.renderImage(*frog, 60, 60, rt::Matrix::scaling(2, 2), 0);
    int inked = 0, green = 0;
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x) {
            const auto p = image->getPixel32(x, y);
            if ((p >> 24) < 200) continue;
            ++inked;
            const int r = int(p >> 16 & 0xff) - 0x35, g = int(p >> 8 & 0xff) - 0xDE,
                      b = int(p & 0xff) - 0x28;
            green += r * r + g * g + b * b < 90 * 90;
        }
    EXPECT_GT(inked, 400);
    EXPECT_LT(green, inked / 50) << "the frog is the green character's colour";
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
