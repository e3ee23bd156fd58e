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
#include "art/layouts/LayoutArt.h"
#include "art/style/Sketch.h"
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

// A synthetic layout in the layout grids' codes that shows every wall variant of the world,
// its centre block and its hazards.
std::vector<std::string> sampleGrid(const WorldLook::Entry& w) {
    std::vector<std::string> grid(kHeight, std::string(kWidth, '.'));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            char& c = grid[y][x];
            if (x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1)
                c = '#';
            else if (x % 2 == 0 && y % 2 == 0)
                c = char('1' + (x / 2 + y / 2) % w.walls);
            else if ((x * 7 + y * 13) % 5 < 2)
                c = '+';
        }
    // The start cells and their neighbours along the wall stay free, as in every layout.
    for (auto [x, y] : art::LayoutArt::startArea()) grid[y][x] = '.';
    auto block = [&](int x0, int y0) {  // a court or plant block with a free ring round it
        for (int y = y0 - 1; y <= y0 + 3; ++y)
            for (int x = x0 - 1; x <= x0 + 3; ++x) grid[y][x] = '.';
        for (int y = y0; y < y0 + 3; ++y)
            for (int x = x0; x < x0 + 3; ++x) grid[y][x] = 'H';
        grid[y0][x0] = 'C';
    };
    switch (w.id) {
        case WorldLook::Id::Basketball:
            block(7, 6);
            for (int i = 3; i <= 5; ++i) grid[11][i] = '>', grid[i][3] = 'v';
            for (int i = 11; i <= 13; ++i) grid[3][i] = '<', grid[i - 2][13] = '^';
            break;
        case WorldLook::Id::Mysterious:
            block(7, 5);
            break;
        case WorldLook::Id::Cavern:
            for (auto [x, y] : {std::pair{3, 5}, {5, 9}, {11, 5}, {13, 9}}) grid[y][x] = 'L';
            grid[11][8] = 'C';
            break;
        case WorldLook::Id::Egypt:
            for (auto [x, y, c] :
                 {std::tuple{3, 3, 'a'}, {13, 11, 'a'}, {13, 3, 'b'}, {3, 11, 'b'}})
                grid[y][x] = c;
            grid[11][8] = 'C';
            break;
        default:
            grid[11][8] = 'C';
            break;
    }
    return grid;
}

// The board of a world laid out from a grid as the game lays it out: the background cut from
// (0, -30), floor hazards under everything, blocks row by row (lower rows over upper ones), the
// plant on the row under its bed, then bombs, items and the robots on their start cells.
// Random walls and boxes are drawn from `seed`; hazards show `hazardFrame`.
std::shared_ptr<rt::Sprite> boardOf(const WorldLook::Entry& w, const std::vector<std::string>& grid,
                                    int hazardFrame, int seed) {
    auto stage = rt::make<rt::Sprite>();
    auto backdrop = rt::make<rt::Shape>();
    backdrop->graphics().beginFill(0x1b1b2a);
    backdrop->graphics().drawRect(0, 0, 700, 510);
    stage->addChild(backdrop);
    auto background = rt::Library::create(WorldLook::backgroundName(w));
    background->setX(kOriginX);
    background->setY(kOriginY + kCell);
    stage->addChild(background);
    auto board = rt::make<rt::Sprite>();
    board->setX(kOriginX);
    board->setY(kOriginY);
    stage->addChild(board);

    auto roll = [&](int x, int y, int salt) { return art::Sketch::hash(x, y, seed * 31 + salt); };
    // the layout's random wall variant, by the world's rule (Cavern never takes 3)
    int variantW = 2 + seed % (w.walls - 1);
    if (w.id == WorldLook::Id::Wedding || w.id == WorldLook::Id::Restaurant)
        variantW = 2 + seed % 2;
    if (w.id == WorldLook::Id::Cavern) variantW = seed % 2 ? 2 : 4;
    const bool court = w.id == WorldLook::Id::Basketball, plant = w.id == WorldLook::Id::Mysterious;
    int plantX = -1, plantY = -1, vents = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const char c = grid[y][x];
            const std::string conveyors = "<^>v";
            if (court && conveyors.find(c) != std::string::npos)
                put(*board, clipAt("_brick2", WorldLook::CONVEYOR_FIRST + int(conveyors.find(c))),
                    x, y);
            else if (court && c == 'C')
                put(*board, clipAt("Art_Basketball", 1), x, y);
            else if (w.id == WorldLook::Id::Cavern && c == 'L') {
                const int frames[4] = {1, 20, hazardFrame, 85};
                put(*board, clipAt("Art_LavaOrgan", frames[vents++ % 4]), x, y);
            } else if (w.id == WorldLook::Id::Egypt && (c == 'a' || c == 'b'))
                put(*board, clipAt(c == 'a' ? "Art_QuickSand1" : "Art_QuickSand2", 1), x, y);
            else if (plant && c == 'C')
                plantX = x, plantY = y;
        }
    std::vector<std::tuple<int, int, std::string>> pieces{
        {1, 1, "_r0_Down"}, {15, 1, "_r1_Left"}, {1, 13, "_r2_Up"}, {15, 13, "_r3_Right"}};
    // a bomb and an item on open cells near the middle, to see that they read on the floor
    for (int y = 7, n = 0; y < kHeight && n < 2; ++y)
        for (int x = 4; x < kWidth - 4 && n < 2; ++x)
            if (grid[y][x] == '.') {
                pieces.emplace_back(x, y, n++ == 0 ? "bomb0" : "prop");
                x += 3;
            }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const char c = grid[y][x];
            int frame = 0;
            if (c == '#')
                frame = w.beginNum + (roll(x, y, 1) < 0.4 ? 0 : variantW - 1);
            else if (c >= '1' && c <= '9')
                frame = w.beginNum + (c - '1');
            else if (c == '+' && roll(x, y, 2) < 0.6)
                frame = w.beginNum + w.walls + int(roll(x, y, 3) * w.boxes);
            else if (c == 'C' && !court && !plant)
                frame = WorldLook::centreFrame(w);
            if (frame) put(*board, clipAt("_brick2", frame), x, y);
        }
        if (plantX >= 0 && y == plantY + 3) {
            auto p = clipAt("Art_Piranha", 1);
            flowersAt(*p, hazardFrame);
            put(*board, p, plantX, plantY);
        }
        for (const auto& [x, py, name] : pieces)
            if (py == y && rt::Library::has(name))
                put(*board, clipAt(name, name == "prop" ? 2 : 1), x, py);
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
        const auto column = i % kColumns, row = i / kColumns;
        clip->setX(double(column) * pitch + pitch / 2 - 15 + clip->x());
        clip->setY(double(row) * pitch + pitch / 2 - 15 + clip->y());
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
        writeBoard(std::string("world_") + w.name + ".png",
                   boardOf(w, sampleGrid(w), plant ? 1 : 45, 1));
        if (plant)
            writeBoard(std::string("world_") + w.name + "_bite.png",
                       boardOf(w, sampleGrid(w), 14, 1));
        // the world's own layouts
        for (int n = 1; n <= 3; ++n) {
            const std::string layout = std::string(w.name) + "Stage" + std::to_string(n);
            writeBoard("layout_" + layout + ".png",
                       boardOf(w, art::LayoutArt::grid(layout), plant ? 14 : 45, n));
        }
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
    const char* directions[] = {"_Left", "_Up", "_Right", "_Down"};
    for (int f = WorldLook::CONVEYOR_FIRST; f < WorldLook::CONVEYOR_FIRST + 4; ++f) {
        blocks->gotoAndStop(f);
        EXPECT_TRUE(inked(blocks)) << "conveyor frame " << f;
        EXPECT_EQ(blocks->currentFrameLabel(), directions[f - WorldLook::CONVEYOR_FIRST]);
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
