#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/bombs/BombBoard.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Timeline.h"
#include "runtime/media/SoundLibrary.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/platform/BasketBallPlatForm.h"
#include "tonvex/maps/platform/LavaOrgan.h"
#include "tonvex/maps/platform/Piranha.h"
#include "tonvex/maps/platform/QuickSand.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// A clip of `frames` empty frames, for hazard art the library may not hold yet.
std::shared_ptr<rt::MovieClip> framesClip(int frames) {
    return std::make_shared<rt::MovieClip>(std::make_shared<rt::Timeline>(frames));
}

class Hazards : public bombtest::BombBoard {
protected:
    void registerArt() override {
        BombBoard::registerArt();
        // The binding frames are the hazard's own; only their lengths come from the art.
        if (!rt::Library::has(LavaOrgan::ART))
            rt::Library::registerSymbol(LavaOrgan::ART, [] {
                return std::static_pointer_cast<rt::DisplayObject>(framesClip(90));
            });
        if (!rt::Library::has(Piranha::ART))
            rt::Library::registerSymbol(Piranha::ART, [] {
                auto plant = std::make_shared<rt::MovieClip>();
                auto flowers = std::make_shared<rt::Sprite>();
                flowers->setName("flowerMc");
                for (const char* name : Piranha::FLOWERS) {
                    auto f = std::static_pointer_cast<rt::DisplayObject>(framesClip(30));
                    f->setName(name);
                    flowers->addChild(f);
                }
                plant->addChild(flowers);
                return std::static_pointer_cast<rt::DisplayObject>(plant);
            });
    }

    // Times a hazard's sound has been played (a short silence stands in when the sounds of
    // the program are not made in this test).
    int plays(const std::string& name) {
        if (!rt::SoundLibrary::has(name))
            rt::SoundLibrary::registerPcm(name, std::vector<std::int16_t>(441, 0), 1, 44100);
        int n = 0;
        for (const auto& p : runtime().audio().plays()) n += p.name == name;
        return n;
    }

    // What a strike left on a cell: the box, bomb, item and robot set up there beforehand.
    struct Targets {
        std::shared_ptr<Box> box;
        std::shared_ptr<Bomb> bomb;
        std::shared_ptr<AbstractItem> item;
        std::shared_ptr<AbstractRobot> robot;
    };
    Targets put(CellPos cell, const std::string& what) {
        Targets t;
        if (what == "box") t.box = wall(cell.x, cell.y, true);
        if (what == "wall") t.box = wall(cell.x, cell.y, false);
        if (what == "bomb") t.bomb = bomb(human({1, 13}), cell.x, cell.y);
        if (what == "item") t.item = AbstractItem::create("CoinProp", game, cell.x, cell.y);
        if (what == "robot") t.robot = hittable(human(cell));
        return t;
    }
    // Whether the strike has reached what was put on the cell.
    bool struck(const Targets& t, CellPos cell) {
        if (t.box) return !game->map->getBox(cell.x, cell.y);
        if (t.bomb) return t.bomb->hasBlasted();
        if (t.item) return !game->map->getProp(cell.x, cell.y);
        if (t.robot) return t.robot->model->state == RobotState::DEAD;
        return false;
    }
};

}  // namespace

// A vent with a 5 s delay strikes its cell first on frame 182 of play: a breakable box breaks,
// an item is destroyed, a robot that can be hit is knocked out. A bomb (whose own fuse is
// shorter) is set off on the first struck frame of a vent without delay.
TEST_F(Hazards, LavaVentStrikesWhatStandsOnItsCell) {
    struct Case {
        const char* what;
        double delaySeconds;
        int lastSpared;
    };
    for (const Case c :
         {Case{"box", 5, 181}, Case{"item", 5, 181}, Case{"robot", 5, 181}, Case{"bomb", 0, 31}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        auto vent = LavaOrgan::create(game, 5, 5);
        vent->eruptDelay(c.delaySeconds);
        auto targets = put({5, 5}, c.what);
        frames(c.lastSpared);
        EXPECT_FALSE(struck(targets, {5, 5}));
        frames(3);
        EXPECT_TRUE(struck(targets, {5, 5}));
    }
}

// A fixed wall on a struck cell stands; the vent's cost climbs a step a second; its sound comes
// on frame 183; after the picture's last frame the vent waits again from a count of 0.
TEST_F(Hazards, LavaVentSparesWallsAndCycles) {
    auto vent = LavaOrgan::create(game, 6, 6);
    vent->eruptDelay(5);
    auto fixed = wall(6, 6);
    plays(LavaOrgan::SOUND);
    frames(150);
    EXPECT_DOUBLE_EQ(game->map->getNode(6, 6)->costMultiplier, 5);
    frames(32);
    EXPECT_EQ(plays(LavaOrgan::SOUND), 0);
    frames(1);
    EXPECT_EQ(plays(LavaOrgan::SOUND), 1);
    frames(43);  // past the last struck frame, 225
    EXPECT_EQ(game->map->getBox(6, 6), fixed);
    const int total = vent->picture()->totalFrames();
    ASSERT_GT(total, LavaOrgan::LAST_STRUCK_FRAME);
    runtime().stepFrames(150 + total - 2 - 226);
    EXPECT_EQ(vent->count(), 0);
    EXPECT_EQ(vent->picture()->currentFrame(), 1);
}

// The plant's first bite comes at frame 610: each of its four flower cells is struck.
TEST_F(Hazards, PlantBitesItsFourSideCells) {
    auto plant = Piranha::create(game, 7, 6);
    for (auto [x, y] : {std::pair{6, 7}, {8, 5}, {10, 7}, {8, 9}})
        EXPECT_EQ(game->map->getGrid(x, y)->piranha, plant);
    auto robot = put({8, 9}, "robot");
    plays(Piranha::SOUND);
    frames(600);
    // Bombs burn down on their own within two seconds: lay them just before the bite.
    auto box = put({6, 7}, "box");
    auto bomb = put({8, 5}, "bomb");
    auto item = put({10, 7}, "item");
    frames(9);
    EXPECT_FALSE(struck(box, {6, 7}) || struck(bomb, {8, 5}) || struck(item, {10, 7}) ||
                 struck(robot, {8, 9}));
    frames(2);
    EXPECT_TRUE(struck(box, {6, 7}));
    EXPECT_TRUE(struck(bomb, {8, 5}));
    EXPECT_TRUE(struck(item, {10, 7}));
    EXPECT_TRUE(struck(robot, {8, 9}));
    EXPECT_EQ(plant->leftFlower()->currentFrame(), 13);
    EXPECT_EQ(plays(Piranha::SOUND), 1);
}

// A bomb dropped in the left basket fades out over 15 frames, lies in the right basket from the
// 16th and is fully shown from the 31st; there it is not thrown back.
TEST_F(Hazards, CourtThrowsABombToTheOppositeBasket) {
    auto court = BasketBallPlatForm::create(game, 7, 6);
    plays(BasketBallPlatForm::SOUND);
    auto bomb = this->bomb(human({3, 3}), 6, 7);
    frames(15);
    EXPECT_EQ(plays(BasketBallPlatForm::SOUND), 1);
    EXPECT_EQ(game->map->getBomb(6, 7), bomb);
    EXPECT_NEAR(bomb->mc()->alpha(), 0, 1e-9);
    frames(1);
    EXPECT_FALSE(game->map->getBomb(6, 7));
    EXPECT_EQ(game->map->getBomb(10, 7), bomb);
    EXPECT_EQ(bomb->xGrid(), 10);
    frames(15);
    EXPECT_DOUBLE_EQ(bomb->mc()->alpha(), 1);
    EXPECT_TRUE(bomb->isMovedByBasket());
    frames(20);
    EXPECT_EQ(game->map->getBomb(10, 7), bomb);
}

// A throw into a basket that holds a bomb leaves the thrown one in its own basket, shown again
// and never thrown again; a bomb that goes off mid-throw stays where it burns, fully shown.
TEST_F(Hazards, CourtKeepsOneBombPerBasket) {
    auto court = BasketBallPlatForm::create(game, 7, 6);
    auto owner = human({3, 3});
    auto waiting = bomb(owner, 10, 7);
    waiting->isMovedByBasket(true);
    auto thrown = bomb(owner, 6, 7);
    frames(31);
    EXPECT_EQ(game->map->getBomb(10, 7), waiting);
    EXPECT_EQ(game->map->getBomb(6, 7), thrown);
    EXPECT_DOUBLE_EQ(thrown->mc()->alpha(), 1);
    frames(10);
    EXPECT_EQ(game->map->getBomb(6, 7), thrown);

    TearDown();
    SetUp();
    auto again = BasketBallPlatForm::create(game, 7, 6);
    auto burning = bomb(human({3, 3}), 8, 5);
    frames(5);
    burning->dispatchEvent(Bomb::BLAST_EVENT);
    frames(12);
    EXPECT_TRUE(burning->hasBlasted());
    EXPECT_FALSE(game->map->getBomb(8, 9));
    if (burning->mc()) {
        EXPECT_DOUBLE_EQ(burning->mc()->alpha(), 1);
    }
}

namespace {

class Quicksand : public Hazards {
protected:
    // Pits A and B of one colour paired, C a third of that colour without partner.
    void SetUp() override {
        Hazards::SetUp();
        a = QuickSand::create(game, 3, 3, 1);
        b = QuickSand::create(game, 12, 9, 1);
        c = QuickSand::create(game, 5, 10, 1);
        a->associatedQuickSand(b);
        b->associatedQuickSand(a);
    }
    void TearDown() override {
        a.reset();
        b.reset();
        c.reset();
        Hazards::TearDown();
    }
    void moveTo(AbstractRobot& robot, int x, int y) {
        robot.view->xPos(30 * x);
        robot.view->yPos(30 * y);
    }
    std::shared_ptr<QuickSand> a, b, c;
};

}  // namespace

// A robot in pit A sinks for 30 frames, unhittable, and stands at B's exact position, shown in
// full; it is not sent back while it stays on the pits, and is sent again after stepping off.
TEST_F(Quicksand, PitSendsARobotToItsPartner) {
    auto robot = hittable(human({3, 3}));
    frames(2);
    EXPECT_FALSE(robot->isExist);
    EXPECT_EQ(robot->curOrgan, b);
    frames(28);
    EXPECT_EQ(robot->view->xPos(), 360);
    EXPECT_EQ(robot->view->yPos(), 270);
    EXPECT_TRUE(robot->isExist);
    EXPECT_DOUBLE_EQ(robot->view->bodyClip()->alpha(), 1);
    frames(30);
    EXPECT_EQ(robot->view->xPos(), 360);
    moveTo(*robot, 3, 3);  // back onto A without leaving the pits
    frames(30);
    EXPECT_EQ(robot->view->xPos(), 90);
    moveTo(*robot, 4, 3);
    frames(2);
    EXPECT_EQ(robot->curOrgan, nullptr);
    moveTo(*robot, 3, 3);
    frames(32);
    EXPECT_EQ(robot->view->xPos(), 360);
}

// A third pit of a colour has no partner and sends nobody; a robot caught while already stopped
// still shows up in full at the far pit.
TEST_F(Quicksand, ThirdPitIsInertAndArrivalsAreVisible) {
    auto lone = human({5, 10});
    frames(40);
    EXPECT_EQ(lone->view->xPos(), 150);
    EXPECT_EQ(lone->curOrgan, nullptr);

    auto stopped = human({3, 3});
    stopped->controller->robotMoveStop();
    frames(32);
    EXPECT_EQ(stopped->view->xPos(), 360);
    ASSERT_TRUE(stopped->view->bodyClip());
    EXPECT_DOUBLE_EQ(stopped->view->bodyClip()->alpha(), 1);
}

// Blocks placed against the board's edge: a basket off the board receives nothing (the bomb
// stays in its own basket, shown again), and a plant low on the board draws on the last row and
// bites its off-board side cell harmlessly.
TEST_F(Hazards, HazardsAtTheBoardsEdgeStayOnIt) {
    auto court = BasketBallPlatForm::create(game, 0, 5);
    auto bomb = this->bomb(human({5, 3}), 3, 6);
    frames(31);
    EXPECT_EQ(game->map->getBomb(3, 6), bomb);
    EXPECT_DOUBLE_EQ(bomb->mc()->alpha(), 1);

    auto plant = Piranha::create(game, 7, 12);
    EXPECT_EQ(plant->container()->parent(), game->getDisArr(14)->getChildAt(0).get());
    frames(615);  // in the middle of the bite
    EXPECT_EQ(plant->leftFlower()->currentFrame(), 17);
}
