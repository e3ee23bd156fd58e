// The worlds at a glance: each world's background with walls, centre blocks, boxes, hazards
// and robots laid on the board as the game lays them, one sheet per world; and the parts of
// the world art that the game's code relies on (frames, named children, geometry).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/world/WorldLook.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace {

using art::WorldLook;
constexpr double kOriginX = 183, kOriginY = 40, kCell = 30;
constexpr int kWidth = 17, kHeight = 15;

std::filesystem::path outputPath(const std::string& file) {
    const char* dir = std::getenv("TONVEX_TEST_OUT");
    std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(base);
    return base / file;
}

std::shared_ptr<rt::MovieClip> clipAt(const std::string& name, int frame) {
    auto clip = rt::Library::createAs<rt::MovieClip>(name);
    clip->gotoAndStop(frame);
    return clip;
}

void put(rt::Sprite& board, const rt::DisplayObjectPtr& object, int x, int y) {
    object->setX(x * kCell);
    object->setY(y * kCell);
    board.addChild(object);
}

void flowersAt(rt::MovieClip& plant, int frame) {
    auto flowers = std::static_pointer_cast<rt::Sprite>(plant.getChildByName("flowerMc"));
    for (const char* f : {"leftMc", "upMc", "rightMc", "downMc"})
        std::static_pointer_cast<rt::MovieClip>(flowers->getChildByName(f))->gotoAndStop(frame);
}

// A board of the world: outer ring, pillars, a centre block, boxes on a third of the free
// cells, the world's hazards at `hazardFrame`, and four robots.
std::shared_ptr<rt::Sprite> sampleBoard(const WorldLook::Entry& w, int hazardFrame) {
    auto stage = rt::make<rt::Sprite>();
    auto backdrop = rt::make<rt::Shape>();
    backdrop->graphics().beginFill(0x1b1b2a);
    backdrop->graphics().drawRect(0, 0, 700, 510);
    stage->addChild(backdrop);
    auto background = rt::Library::create(WorldLook::backgroundName(w));
    background->setX(kOriginX);
    background->setY(kOriginY + kCell);  // the game cuts the symbol from (0, -30)
    stage->addChild(background);
    auto board = rt::make<rt::Sprite>();
    board->setX(kOriginX);
    board->setY(kOriginY);
    stage->addChild(board);

    std::vector<std::vector<bool>> taken(kWidth, std::vector<bool>(kHeight, false));
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) taken[x][y] = true;
    };
    for (auto [x, y] : {std::pair{1, 1},
                        {2, 1},
                        {1, 2},
                        {15, 1},
                        {14, 1},
                        {15, 2},
                        {1, 13},
                        {2, 13},
                        {1, 12},
                        {15, 13},
                        {14, 13},
                        {15, 12}})
        taken[x][y] = true;
    // hazards lie on the floor, under everything
    switch (w.id) {
        case WorldLook::Id::Basketball: {
            put(*board, clipAt("Art_Basketball", 1), 7, 6);
            block(6, 5, 10, 9);
            const int right = WorldLook::CONVEYOR_FIRST + 2, down = WorldLook::CONVEYOR_FIRST + 3,
                      left = WorldLook::CONVEYOR_FIRST, up = WorldLook::CONVEYOR_FIRST + 1;
            for (int x = 3; x <= 5; ++x)
                put(*board, clipAt("_brick2", right), x, 11), block(x, 11, x, 11);
            for (int x = 11; x <= 13; ++x)
                put(*board, clipAt("_brick2", left), x, 3), block(x, 3, x, 3);
            for (int y = 3; y <= 5; ++y)
                put(*board, clipAt("_brick2", down), 3, y), block(3, y, 3, y);
            for (int y = 9; y <= 11; ++y)
                put(*board, clipAt("_brick2", up), 13, y), block(13, y, 13, y);
            break;
        }
        case WorldLook::Id::Cavern: {
            const int frames[4] = {1, 20, hazardFrame, 85};
            const std::pair<int, int> cells[4] = {{3, 5}, {5, 9}, {11, 5}, {13, 9}};
            for (int i = 0; i < 4; ++i) {
                put(*board, clipAt("Art_LavaOrgan", frames[i]), cells[i].first, cells[i].second);
                block(cells[i].first, cells[i].second, cells[i].first, cells[i].second);
            }
            break;
        }
        case WorldLook::Id::Egypt:
            for (auto [x, y, colour] : {std::tuple{3, 3, 1}, {13, 11, 1}, {13, 3, 2}, {3, 11, 2}}) {
                put(*board, clipAt("Art_QuickSand" + std::to_string(colour), 1), x, y);
                block(x, y, x, y);
            }
            break;
        default:
            break;
    }
    const bool plant = w.id == WorldLook::Id::Mysterious;
    if (plant) block(6, 4, 10, 8);
    // blocks row by row: lower rows stand over upper ones
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            int frame = 0;
            const bool ring = x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1;
            if (ring)
                frame = w.beginNum + ((x + y) % 7 == 0 ? 1 : 0);
            else if (taken[x][y])
                continue;
            else if (x % 2 == 0 && y % 2 == 0)
                frame = w.beginNum + (x / 2 + y / 2) % w.walls;
            else if (x == 8 && y == 11)
                frame = WorldLook::centreFrame(w);
            else if ((x * 7 + y * 13) % 5 < 2)
                frame = w.beginNum + w.walls + (x + y) % w.boxes;
            if (frame) put(*board, clipAt("_brick2", frame), x, y);
        }
        if (plant && y == 8) {  // the plant sits on the floor layer of the row under its bed
            auto p = clipAt("Art_Piranha", 1);
            flowersAt(*p, hazardFrame);
            put(*board, p, 7, 5);
        }
        // a few bombs and items, to see that they read on the floor
        for (auto [x, by] : {std::pair{3, 1}, {9, 13}, {13, 7}})
            if (by == y && rt::Library::has("bomb0")) put(*board, clipAt("bomb0", 1), x, by);
        for (auto [x, py, kind] : {std::tuple{5, 1, 1}, {11, 13, 4}, {1, 7, 7}})
            if (py == y && rt::Library::has("prop")) put(*board, clipAt("prop", kind), x, py);
        for (auto [robot, x, ry, facing] : {std::tuple{0, 1, 1, "_Down"},
                                            {1, 15, 1, "_Left"},
                                            {2, 1, 13, "_Up"},
                                            {3, 15, 13, "_Right"},
                                            {4, 5, 7, "_Down"},
                                            {5, 11, 11, "_Right"}})
            if (ry == y) put(*board, clipAt("_r" + std::to_string(robot) + facing, 1), x, ry);
    }
    return stage;
}

void writeBoard(const std::string& file, const std::shared_ptr<rt::Sprite>& stage) {
    constexpr double kScale = 2;
    rt::Renderer renderer;
    auto image = renderer.renderImage(*stage, int(540 * kScale), int(490 * kScale),
                                      rt::Matrix::translation(-kOriginX + 15, -kOriginY + 20)
                                          .then(rt::Matrix::scaling(kScale, kScale)),
                                      0xFF000000);
    image->writePNG(outputPath(file).string());
}

// A strip of pictures of one clip symbol at the given frames, each set up by `pose`.
void writeStrip(const std::string& file, const std::string& symbol, const std::vector<int>& frames,
                double pitch, void (*pose)(rt::MovieClip&, int)) {
    constexpr std::size_t kColumns = 6;
    const std::size_t columns = std::min(kColumns, frames.size());
    const std::size_t rows = (frames.size() + kColumns - 1) / kColumns;
    auto strip = rt::make<rt::Sprite>();
    auto back = rt::make<rt::Shape>();
    back->graphics().beginFill(0x6a994e);
    back->graphics().drawRect(0, 0, pitch * double(columns), pitch * double(rows));
    back->graphics().endFill();
    strip->addChild(back);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        auto clip = rt::Library::createAs<rt::MovieClip>(symbol);
        pose(*clip, frames[i]);
        clip->setX(double(i % kColumns) * pitch + pitch / 2 - 15 + clip->x());
        clip->setY(double(i / kColumns) * pitch + pitch / 2 - 15 + clip->y());
        strip->addChild(clip);
    }
    constexpr double kScale = 2;
    rt::Renderer renderer;
    auto image = renderer.renderImage(*strip, int(pitch * double(columns) * kScale),
                                      int(pitch * double(rows) * kScale),
                                      rt::Matrix::scaling(kScale, kScale), 0xFF000000);
    image->writePNG(outputPath(file).string());
}

class WorldSheet : public testing::Test {
protected:
    static void SetUpTestSuite() { art::registerSymbols(); }
};

TEST_F(WorldSheet, EveryWorldOnItsBoard) {
    for (const WorldLook::Entry& w : WorldLook::all()) {
        const bool plant = w.id == WorldLook::Id::Mysterious;
        writeBoard(std::string("world_") + w.name + ".png", sampleBoard(w, plant ? 1 : 45));
        if (plant) writeBoard(std::string("world_") + w.name + "_bite.png", sampleBoard(w, 14));
    }
    auto frame = [](rt::MovieClip& c, int f) { c.gotoAndStop(f); };
    writeStrip("hazard_lava.png", "Art_LavaOrgan",
               {1, 10, 20, 28, 33, 34, 36, 40, 45, 52, 60, 70, 77, 78, 82, 86, 90}, 44, frame);
    writeStrip("hazard_plant.png", "Art_Piranha", {1, 4, 8, 11, 12, 13, 14, 15, 17, 21, 24, 28, 30},
               150, [](rt::MovieClip& c, int f) {
                   flowersAt(c, f);
                   c.setX(c.x() - 30);
                   c.setY(c.y() - 30);
               });
    writeStrip("hazard_quicksand.png", "Art_QuickSand1", {1, 7, 13, 19}, 40, frame);
    writeStrip("hazard_quicksand2.png", "Art_QuickSand2", {1, 7, 13, 19}, 40, frame);
    SUCCEED();
}

}  // namespace

namespace {

bool inked(const rt::DisplayObjectPtr& object) {
    return !object->getBounds(object.get()).isEmpty();
}

// What the game's code reads from the world art: the block frames of every world, the vent's
// eruption frames with closing frames after them, the plant's four named flowers with their
// bite frames, and one pit symbol per colour.
TEST_F(WorldSheet, TheGameFindsWhatItReads) {
    auto blocks = rt::Library::createAs<rt::MovieClip>("_brick2");
    ASSERT_GE(blocks->totalFrames(), WorldLook::BLOCK_FRAMES);
    for (const WorldLook::Entry& w : WorldLook::all()) {
        for (int v = 1; v <= w.walls; ++v) {
            blocks->gotoAndStop(w.beginNum + v - 1);
            EXPECT_TRUE(inked(blocks)) << w.name << " wall " << v;
        }
        blocks->gotoAndStop(WorldLook::centreFrame(w));
        EXPECT_TRUE(inked(blocks)) << w.name << " centre block";
    }
    for (int f = WorldLook::CONVEYOR_FIRST; f < WorldLook::CONVEYOR_FIRST + 4; ++f) {
        blocks->gotoAndStop(f);
        EXPECT_TRUE(inked(blocks)) << "conveyor frame " << f;
        // the block clip stands still on the frame, its belt runs on
        auto holder = std::dynamic_pointer_cast<rt::Sprite>(blocks->getChildAt(0));
        ASSERT_TRUE(holder && holder->numChildren() == 1) << f;
        auto belt = std::dynamic_pointer_cast<rt::MovieClip>(holder->getChildAt(0));
        ASSERT_TRUE(belt) << f;
        EXPECT_TRUE(belt->isPlaying() && belt->totalFrames() > 1) << f;
    }

    auto vent = rt::Library::createAs<rt::MovieClip>("Art_LavaOrgan");
    EXPECT_GT(vent->totalFrames(), 77);  // a shorter clip would strike for ever

    auto plant = rt::Library::createAs<rt::MovieClip>("Art_Piranha");
    auto flowers = std::dynamic_pointer_cast<rt::Sprite>(plant->getChildByName("flowerMc"));
    ASSERT_TRUE(flowers);
    for (const char* name : {"leftMc", "upMc", "rightMc", "downMc"}) {
        auto flower = std::dynamic_pointer_cast<rt::MovieClip>(flowers->getChildByName(name));
        ASSERT_TRUE(flower) << name;
        EXPECT_GT(flower->totalFrames(), 21) << name;
        EXPECT_FALSE(flower->isPlaying()) << name << " must wait on frame 1 for the code";
    }

    for (const char* pit : {"Art_QuickSand1", "Art_QuickSand2", "Art_Basketball"})
        EXPECT_TRUE(inked(rt::Library::create(pit))) << pit;
}

}  // namespace
