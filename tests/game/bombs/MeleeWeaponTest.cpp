#include <gtest/gtest.h>

#include <string>

#include "art/items/ItemIconArt.h"
#include "art/robots/RobotArt.h"
#include "art/weapons/MeleeWeaponArt.h"
#include "art/weapons/ToyWeaponArt.h"
#include "game/bombs/BombBoard.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/commands/weapon/BoxingPlayCommand.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/tools/NumProp.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/items/vehicle/HooverCraftInSpeedMode.h"
#include "tonvex/items/weapons/BoxingProp.h"
#include "tonvex/items/weapons/HammerProp.h"
#include "tonvex/items/weapons/KillModeWeapon.h"
#include "tonvex/items/weapons/SpeedModeWeapon.h"
#include "tonvex/items/weapons/WaterModeWeapon.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideSwitch.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// The robot board with the melee weapons' real clips, so a use lasts as long as in play.
class Melee : public bombtest::BombBoard {
protected:
    // The real clips; the punch clips carry their symbol's name, so a test can tell them apart.
    void registerArt() override {
        BombBoard::registerArt();
        art::MeleeWeaponArt::registerSymbols();
        const auto table = rt::Library::snapshot();
        for (const auto& [name, make] : table) {
            if (name.rfind("boxing", 0) != 0 || name.find("_Play") == std::string::npos) continue;
            rt::Library::registerSymbol(name, [name = name, make = make] {
                auto clip = make();
                clip->setName(name);
                return clip;
            });
        }
    }

    void fire() {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }
    // A striker at (4, 4) facing right, holding a new weapon of kind T.
    template <class T>
    std::shared_ptr<T> striker(std::shared_ptr<PersonRobot>& r, const char* facing = "_Right") {
        r = human({4, 4});
        auto weapon = AbstractItem::make<T>(game, 4, 4);
        frames(1);
        r->view->robotTurn(facing);
        r->view->normalStop();
        return weapon;
    }
    // Fires and runs the frames until the use has ended; the frames it took.
    int use(const std::shared_ptr<AbstractWeapon>& w) {
        fire();
        int n = 0;
        while (w->weaponPlay && n < 60) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::shared_ptr<AIRobot> target(int x, int y) { return standing({x, y}); }
    static bool out(const std::shared_ptr<AbstractRobot>& r) {
        return r->model->state == RobotState::DEAD;
    }
    // A slide switch on the cell that counts how often it is turned.
    std::shared_ptr<SlideSwitch> lever(int x, int y, int& turns) {
        auto tile = SlideSwitch::create(game, x, y);
        tile->addEventListener(SlideSwitch::DIRECTION_CHANGE,
                               rt::Listener::fromFunction([&turns](rt::Event&) { ++turns; }));
        return tile;
    }
    std::string playName(const AbstractWeapon& w) {
        return w.weaponPlay ? w.weaponPlay->name() : "";
    }
};

}  // namespace

// A swing takes the clip's length and strikes on its next-to-last frame; during it the robot
// stands, its held art is off and a press does nothing. Two uses, then the fire key places
// bombs again.
TEST_F(Melee, HammerSwingsTwiceThenTheFireKeyPlacesBombs) {
    std::shared_ptr<PersonRobot> r;
    auto hammer = striker<HammerProp>(r);
    ASSERT_EQ(r->view->weaponObj(), hammer);
    auto box = wall(5, 4, true);
    fire();
    ASSERT_TRUE(hammer->weaponPlay);
    EXPECT_TRUE(r->controller->stopped());
    EXPECT_EQ(r->view->weaponMc, nullptr);
    frames(art::MeleeWeaponArt::SWING_FRAMES - 2);
    fire();  // mid-swing: nothing
    EXPECT_EQ(hammer->currentUseNum, 1);
    EXPECT_TRUE(game->map->getBox(5, 4));
    frames(1);
    EXPECT_EQ(game->map->getBox(5, 4), nullptr);
    EXPECT_FALSE(hammer->weaponPlay);
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_EQ(r->player()->scoreData(), 100 + 10);

    use(hammer);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    fire();
    EXPECT_EQ(game->map->getBomb(4, 4), r->model->bombArr.front());
}

// What one blow does to the cell ahead, and to the robots there and in the striker's cell.
TEST_F(Melee, HammerBlowByWhatTheCellAheadHolds) {
    std::shared_ptr<PersonRobot> r;
    auto hammer = striker<HammerProp>(r);
    auto solid = wall(5, 4);
    use(hammer);
    EXPECT_EQ(game->map->getBox(5, 4), solid);  // cannot break

    game->map->deleteItem(5, 4);
    auto bomb = this->bomb(r, 5, 4);
    auto own = target(4, 4), ahead = target(5, 4), beyond = target(6, 4);
    use(hammer);
    EXPECT_EQ(hammer->currentUseNum, 2);
    EXPECT_TRUE(out(own));
    EXPECT_TRUE(out(ahead));
    EXPECT_FALSE(out(beyond));
    EXPECT_EQ(r->player()->killNum(), 2);
    EXPECT_FALSE(bomb->hasBlasted());
    frames(1);
    EXPECT_TRUE(bomb->hasBlasted());
}

// An item ahead is destroyed, not taken; off the board's edge the blow finds nothing.
TEST_F(Melee, HammerDestroysItemsAndMeetsNothingOffTheBoard) {
    std::shared_ptr<PersonRobot> r;
    auto hammer = striker<HammerProp>(r);
    auto item = AbstractItem::make<NumProp>(game, 5, 4);
    use(hammer);
    EXPECT_EQ(game->map->getProp(5, 4), nullptr);
    EXPECT_TRUE(item->exploding());
    EXPECT_EQ(r->model->allowBomb, 1);

    game->map->deleteItem(16, 4);
    r->view->xPos(16 * 30);
    frames(1);
    EXPECT_EQ(use(hammer), art::MeleeWeaponArt::SWING_FRAMES - 1);
    EXPECT_EQ(r->view->weaponObj(), nullptr);
    EXPECT_EQ(r->model->state, RobotState::NORMAL);
}

// The punch's clip names how far it gets: "_3" when the first cell stops it (a wall, any box,
// centre blocks included, or a bomb), "_2" when the second does, no suffix otherwise; an item
// does not stop it, and off the board reads as a wall.
TEST_F(Melee, PunchReachPicksTheClip) {
    struct Case {
        const char* name;
        int x, y;
        std::string what;
        const char* clip;
    };
    const Case cases[] = {
        {"wall mark", 5, 4, "fixed", "boxing_Right_Play_3"},
        {"breakable box", 5, 4, "soft", "boxing_Right_Play_3"},
        {"centre block", 5, 4, "block", "boxing_Right_Play_3"},
        {"bomb", 5, 4, "bomb", "boxing_Right_Play_3"},
        {"item", 5, 4, "item", "boxing_Right_Play"},
        {"second cell box", 6, 4, "soft", "boxing_Right_Play_2"},
        {"second cell centre block", 6, 4, "block", "boxing_Right_Play_2"},
        {"nothing", 5, 4, "", "boxing_Right_Play"},
        {"slide switch", 5, 4, "switch", "boxing_Right_Play_3"},  // last: it keeps its cell
    };
    std::shared_ptr<PersonRobot> r;
    auto fist = striker<BoxingProp>(r);
    fist->totalUseNum = 100;
    for (const Case& c : cases) {
        if (c.what == "fixed") game->map->setFixedBox(c.x, c.y, 1);
        if (c.what == "soft") wall(c.x, c.y, true);
        if (c.what == "block") wall(c.x, c.y);
        if (c.what == "bomb") bomb(r, c.x, c.y);
        if (c.what == "item") AbstractItem::make<NumProp>(game, c.x, c.y);
        if (c.what == "switch") SlideSwitch::create(game, c.x, c.y);
        fire();
        EXPECT_EQ(playName(*fist), c.clip) << c.name;
        while (fist->weaponPlay) frames(1);
        game->map->setFixedBox(c.x, c.y, 0);
        if (auto b = game->map->getBomb(c.x, c.y)) game->map->deleBomb(c.x, c.y, b);
        game->map->deleteItem(c.x, c.y);
        game->map->deleProp(c.x, c.y);
        r->model->bombArr.clear();
        r->model->bombNum = 0;
    }
    game->map->deleteItem(16, 4);
    r->view->xPos(16 * 30);
    frames(1);
    fire();
    EXPECT_EQ(playName(*fist), "boxing_Right_Play_3");
}

// A punch into a free cell hits who stands there and goes on to the second cell; a breakable
// box stops it and only that box breaks; a centre block stops it as a wall does, so the robot
// behind is safe; the robot in the striker's own cell is hit once however far it goes.
TEST_F(Melee, PunchGoesOnThroughFreeCellsAndStopsAtBoxes) {
    std::shared_ptr<PersonRobot> r;
    auto fist = striker<BoxingProp>(r);
    fist->totalUseNum = 100;
    auto near = target(5, 4), far = target(6, 4), own = target(4, 4);
    shield(own);
    use(fist);
    EXPECT_TRUE(out(near));
    EXPECT_TRUE(out(far));
    EXPECT_FALSE(out(own));
    EXPECT_FALSE(own->model->shieldObj);
    EXPECT_EQ(r->player()->killNum(), 2);

    auto first = wall(5, 5, true), second = wall(6, 5, true);
    r->view->yPos(5 * 30);
    frames(1);
    use(fist);
    EXPECT_EQ(game->map->getBox(5, 5), nullptr);
    EXPECT_EQ(game->map->getBox(6, 5), second);

    wall(5, 6);
    auto behind = target(6, 6);
    r->view->yPos(6 * 30);
    frames(1);
    use(fist);
    EXPECT_FALSE(out(behind));
}

// An item in the way is collected and the punch goes on; a weapon collected puts the fist
// away at once and the punch ends there: the new weapon is in hand and nobody behind is hit.
TEST_F(Melee, PunchCollectsItemsAndAWeaponEndsIt) {
    std::shared_ptr<PersonRobot> r;
    auto fist = striker<BoxingProp>(r);
    AbstractItem::make<NumProp>(game, 5, 4);
    auto first = target(6, 4);
    use(fist);
    EXPECT_EQ(r->model->allowBomb, 2);
    EXPECT_EQ(game->map->getProp(5, 4), nullptr);
    EXPECT_TRUE(out(first));

    auto hammer = AbstractItem::make<HammerProp>(game, 5, 4);
    auto second = target(6, 4);
    fire();
    for (int i = 0; i < 20 && r->view->weaponObj() == fist; ++i) frames(1);
    EXPECT_EQ(r->view->weaponObj(), hammer);
    EXPECT_FALSE(fist->robot());
    EXPECT_FALSE(fist->weaponPlay);
    EXPECT_FALSE(out(second));
    EXPECT_FALSE(r->controller->stopped());
    EXPECT_EQ(r->inEngineArr()->getCommandByName(BoxingPlayCommand::NAME), nullptr);
    frames(2);
    use(hammer);
    EXPECT_EQ(hammer->currentUseNum, 1);
}

// In kill mode every robot starts with the hammer that never runs out, shows no number, is not
// recorded for the drop, comes back as the same instance after a picked-up weapon and is made
// anew at a comeback.
TEST_F(Melee, KillModeHammerAtSpawn) {
    game->gameMode = "kill";
    GameModel::gameMode("kill");
    auto r = human({4, 4});
    auto base = std::dynamic_pointer_cast<KillModeWeapon>(r->view->weaponObj());
    ASSERT_TRUE(base);
    EXPECT_EQ(r->model->weapon, "sinker");
    EXPECT_EQ(game->map->getProp(4, 4), nullptr);  // never on the board
    auto text = [](const AbstractWeapon& w) {
        return std::dynamic_pointer_cast<rt::TextField>(
                   w.weaponTimesMc()->getChildByName("timesNum"))
            ->text();
    };
    EXPECT_EQ(text(*base), "");
    auto box = wall(4, 5, true);
    r->view->robotTurn("_Down");
    for (int i = 0; i < 3; ++i) use(base);
    EXPECT_EQ(r->view->weaponObj(), base);
    EXPECT_EQ(game->map->getBox(4, 5), nullptr);
    EXPECT_EQ(text(*base), "");
    EXPECT_TRUE(r->model->weaponPropArr.empty());

    auto fist = AbstractItem::make<BoxingProp>(game, 4, 4);
    frames(1);
    EXPECT_EQ(r->view->weaponObj(), fist);
    EXPECT_EQ(r->model->weaponPropArr.size(), 1u);
    use(fist);
    use(fist);
    EXPECT_EQ(r->view->weaponObj(), base);
    EXPECT_EQ(base->robot(), r);

    r->kill();
    r->player()->robotRelive();
    auto again = std::dynamic_pointer_cast<KillModeWeapon>(r->view->weaponObj());
    ASSERT_TRUE(again);
    EXPECT_NE(again, base);
    EXPECT_FALSE(base->robot());
}

// The level's end puts the weapon away mid-swing: the blow never lands.
TEST_F(Melee, LevelEndDisposesAWeaponMidUse) {
    std::shared_ptr<PersonRobot> r;
    auto hammer = striker<HammerProp>(r);
    auto box = wall(5, 4, true);
    fire();
    frames(3);
    game->stopPause();
    frames(2);
    EXPECT_FALSE(hammer->robot());
    EXPECT_FALSE(hammer->weaponPlay);
    EXPECT_EQ(hammer->weaponTimesMc(), nullptr);
    EXPECT_EQ(r->inEngineArr()->getCommandByName("HammerPlayCommand"), nullptr);
    EXPECT_EQ(game->map->getBox(5, 4), box);
}

// A slide switch ahead turns under the hammer and stops the fist; an item lying on it is
// destroyed by the hammer and collected by the fist, which then punches on, and the switch
// stays as it was.
TEST_F(Melee, SlideSwitchesTurnUnlessAnItemLiesOnThem) {
    std::shared_ptr<PersonRobot> r;
    auto hammer = striker<HammerProp>(r);
    int hammered = 0;
    auto tile = lever(5, 4, hammered);
    use(hammer);
    EXPECT_EQ(hammered, 1);
    AbstractItem::make<NumProp>(game, 5, 4);
    use(hammer);
    EXPECT_EQ(hammered, 1);
    EXPECT_EQ(game->map->getProp(5, 4), nullptr);
    EXPECT_EQ(r->model->allowBomb, 1);
    tile->dispose();

    auto fist = AbstractItem::make<BoxingProp>(game, 4, 4);
    frames(1);
    r->view->robotTurn("_Right");
    r->view->normalStop();
    int punched = 0;
    auto other = lever(5, 4, punched);
    auto behind = target(6, 4);
    use(fist);
    EXPECT_EQ(punched, 1);
    EXPECT_FALSE(out(behind));
    AbstractItem::make<NumProp>(game, 5, 4);
    use(fist);
    EXPECT_EQ(punched, 1);
    EXPECT_EQ(r->model->allowBomb, 2);
    EXPECT_TRUE(out(behind));
    other->dispose();
}

// The water and race modes hand out their own base equipment at spawn and at a comeback; the
// race also gives the stage's ride.
class ModeGear : public Melee {
protected:
    void registerArt() override {
        Melee::registerArt();
        art::RobotArt::registerSymbols();
        art::ToyWeaponArt::registerSymbols();
        art::ItemIconArt::registerSymbols();
    }
};

TEST_F(ModeGear, WaterAndRaceGearAtSpawn) {
    game->gameMode = "water";
    GameModel::gameMode("water");
    auto swimmer = human({4, 4});
    EXPECT_TRUE(std::dynamic_pointer_cast<WaterModeWeapon>(swimmer->view->weaponObj()));
    swimmer->kill();
    swimmer->player()->robotRelive();
    EXPECT_TRUE(std::dynamic_pointer_cast<WaterModeWeapon>(swimmer->view->weaponObj()));

    game->gameMode = "speed";
    GameModel::gameMode("speed");
    GameModel::stages("Water");
    auto racer = human({8, 4});
    EXPECT_TRUE(std::dynamic_pointer_cast<SpeedModeWeapon>(racer->view->weaponObj()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HooverCraftInSpeedMode>(racer->baseCarProp()));
    GameModel::stages("random");
}
