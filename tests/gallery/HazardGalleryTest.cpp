// The hazards mid-action on a built level, as a player meets them: a vent erupting, the plant
// biting, a bomb in mid-throw over the court and a robot sinking into quicksand.
#include <gtest/gtest.h>

#include <string>

#include "art/ArtSymbols.h"
#include "game/gameengine/robot/RobotBoard.h"
#include "game/maps/MapFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "support/TestOutput.h"
#include "tonvex/GameModel.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapData.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"
#include "tonvex/maps/platform/BasketBallPlatForm.h"
#include "tonvex/maps/platform/LavaOrgan.h"
#include "tonvex/maps/platform/Piranha.h"
#include "tonvex/maps/platform/QuickSand.h"

using namespace tonvex;

namespace {

// Builds a level by world name, starts its engine, and steps the runtime frame by frame until a
// hazard is mid-action, then writes the picture as a PNG under "hazards/". Each test calls build
// first, since the hazard lookup, robot placement and rendering all work on the level it leaves in
// the game. Robots and their players stay in the fixture until teardown, so a test may ignore the
// robot it placed.
class HazardPictures : public maptest::MapLevel {
protected:
    void TearDown() override {
        // Robots are disposed while their players and the level still exist; the base teardown
        // comes last.
        for (auto& r : robots_) r->dispose();
        robots_.clear();
        players_.clear();
        MapLevel::TearDown();
    }
    void build(const std::string& world) {
        buildWorld(world);
        game->gameEngine->start();
    }
    std::shared_ptr<PersonRobot> robotAt(CellPos cell, int robotNum) {
        // Whatever the build left on the cell makes way for the robot.
        game->map->deleteItem(cell.x, cell.y);
        game->map->blockNode(cell.x, cell.y, false);
        auto p = std::make_shared<robottest::StartAt<PersonPlayer>>(game, cell);
        players_.push_back(p);
        auto r = PersonRobot::create(game, robotNum, p, 0);
        robots_.push_back(r);
        return r;
    }
    template <class T>
    std::shared_ptr<T> hazard() {
        // Takes the first hazard in list order that is a T or derives from it. A world with none
        // gives null, so callers assert before using the result.
        for (const auto& h : game->worldSet->mapData()->hazards())
            if (auto t = std::dynamic_pointer_cast<T>(h)) return t;
        return nullptr;
    }
    void save(const std::string& name) {
        auto image = runtime().renderImage(1.5);
        // A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(image);
        image->writePNG(testsupport::outputPath("hazards/" + name + ".png").string());
    }

private:
    std::vector<std::shared_ptr<AbstractPlayer>> players_;
    std::vector<std::shared_ptr<AbstractRobot>> robots_;
};

}  // namespace

TEST_F(HazardPictures, LavaVentMidEruption) {
    build("Cavern");
    auto vent = hazard<LavaOrgan>();
    ASSERT_TRUE(vent);
    // Stops on frame 50 or after 600 steps, whichever comes first, so the check below tells a
    // reached frame from a timeout.
    for (int i = 0; i < 600 && vent->picture()->currentFrame() != 50; ++i) runtime().stepFrame();
    EXPECT_EQ(vent->picture()->currentFrame(), 50);
    save("lava_erupting");
}

TEST_F(HazardPictures, PlantMidBite) {
    build("Mysterious");
    auto plant = hazard<Piranha>();
    ASSERT_TRUE(plant);
    robotAt(plant->flowerCells()[0], 1);
    // A fixed step count with no check on the plant's state: a change in timing alters the picture
    // without failing the test.
    runtime().stepFrames(614);
    save("plant_biting");
}

TEST_F(HazardPictures, BombMidThrow) {
    build("Basketball");
    auto court = hazard<BasketBallPlatForm>();
    ASSERT_TRUE(court);
    // The owner stands one cell left of the first basket and the bomb starts in the basket's own
    // cell: a basket at (5, 3) puts the robot at (4, 3).
    auto owner = robotAt({court->baskets()[0].x - 1, court->baskets()[0].y}, 2);
    auto bomb = Bomb::create(game, owner, court->baskets()[0].x, court->baskets()[0].y);
    runtime().stepFrames(26);  // in the far basket, fading in
    save("court_throw");
}

TEST_F(HazardPictures, RobotSinkingInQuicksand) {
    build("Egypt");
    auto pit = hazard<QuickSand>();
    ASSERT_TRUE(pit);
    robotAt({pit->x(), pit->y()}, 3);
    runtime().stepFrames(10);
    save("quicksand_sinking");
}
