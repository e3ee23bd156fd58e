#pragma once
#include <memory>
#include <string>

#include "game/gameengine/robot/RobotBoard.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Timeline.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/commands/AbstractCommand.h"
#include "tonvex/commands/CommandChain.h"
#include "tonvex/items/ItemRegistry.h"
#include "tonvex/items/tools/ShieldProp.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/maps/MapMaster.h"

namespace bombtest {

// A weapon with two uses whose play lasts three frames, as the real weapons' plays do.
class TestGun : public tonvex::AbstractWeapon {
    class Play : public tonvex::AbstractCommand {
    public:
        explicit Play(const std::shared_ptr<TestGun>& gun) : gun_(gun) {}
        std::string name() const override { return "TestGunPlay"; }
        void execute() override {
            auto gun = gun_.lock();
            if (gun && ++frames_ == 3) {
                ++gun->uses;
                gun->endUse();
            }
        }

    private:
        std::weak_ptr<TestGun> gun_;
        int frames_ = 0;
    };

public:
    static constexpr const char* NAME = "TestGun";
    using AbstractWeapon::AbstractWeapon;
    void setNum() override { _propNum = 26; }
    void initWeapon() override {
        _weaponName = "testgun";
        totalUseNum = 2;
        _showWeaponMcNum = 11;
        _weaponSound = "useGrenade";
    }
    void bombDown() override {
        _weaponPlayCommand = std::make_shared<Play>(std::static_pointer_cast<TestGun>(strongRef()));
        AbstractWeapon::bombDown();
    }
    int uses = 0;
};

// The robot board with the run's level settings, the item classes, a test weapon and a uses
// counter with the children the weapons read (when the art library has none).
class BombBoard : public robottest::RobotBoard {
protected:
    void SetUp() override {
        RobotBoard::SetUp();
        game->gameMode = "arcade";
        tonvex::GameModel::gameMode("arcade");
        tonvex::GameModel::difficulty("normal");
        game->mapMaster = std::make_shared<tonvex::MapMaster>();
        game->mapMaster->propArr = game->mapPropArr;
        tonvex::ItemRegistry::registerAll();
        rt::ClassRegistry::registerClass<std::shared_ptr<tonvex::Game>, int, int>(
            TestGun::NAME,
            [](const std::shared_ptr<tonvex::Game>& g, int x,
               int y) -> std::shared_ptr<rt::Object> {
                return tonvex::AbstractItem::make<TestGun>(g, x, y);
            });
        if (!rt::Library::has("showTimes")) {
            rt::Library::registerSymbol("showTimes", [] {
                auto clip = std::make_shared<rt::MovieClip>();
                auto text = std::make_shared<rt::TextField>();
                text->setName("timesNum");
                clip->addChild(text);
                auto pic = std::make_shared<rt::MovieClip>(rt::Timeline(14));
                pic->setName("showWeaponMc");
                clip->addChild(pic);
                return clip;
            });
        }
    }
    void TearDown() override {
        tonvex::GameModel::gameMode("arcade");
        tonvex::GameModel::difficulty("easy");
        RobotBoard::TearDown();
    }

    // Robots made through their players, as the run makes them, so knock-outs and comebacks go
    // through the player.
    std::shared_ptr<tonvex::PersonRobot> human(tonvex::CellPos start, int robotNum = 0) {
        auto p = std::make_shared<robottest::StartAt<tonvex::PersonPlayer>>(game, start);
        players.push_back(p);
        p->addRobot(robotNum, start, static_cast<int>(players.size()));
        auto r = std::static_pointer_cast<tonvex::PersonRobot>(p->robot());
        giveKeys(*r);
        madeRobots.push_back(r);
        return r;
    }
    std::shared_ptr<tonvex::AIRobot> ai(tonvex::CellPos start, int robotNum = 1) {
        auto p = std::make_shared<robottest::StartAt<tonvex::AIPlayer>>(game, start);
        players.push_back(p);
        p->addRobot(robotNum, start, static_cast<int>(players.size()));
        auto r = std::static_pointer_cast<tonvex::AIRobot>(p->robot());
        madeRobots.push_back(r);
        return r;
    }

    // A robot that can be hit at once (its start protection skipped).
    template <class R>
    std::shared_ptr<R> hittable(std::shared_ptr<R> r) {
        r->inEngineArr()->removeCommandNamed("InvincibilityCommand");
        r->isExist = true;
        return r;
    }

    // The wall ring drawn as walls of the first world (for tests that look at pictures).
    void drawRing() {
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y)
                if (game->map->getBox(x, y)) {
                    game->map->deleteItem(x, y);
                    tonvex::Box::create(game, 1, x, y);
                }
    }

    // A hittable computer robot whose brain is off, so it stays where it is put.
    std::shared_ptr<tonvex::AIRobot> standing(tonvex::CellPos at, int robotNum = 1) {
        auto r = hittable(ai(at, robotNum));
        r->brainStop();
        return r;
    }

    // A shield put on the robot as if it had picked one up.
    void shield(const std::shared_ptr<tonvex::AbstractRobot>& r) {
        tonvex::AbstractItem::make<tonvex::ShieldProp>(game, 8, 8)->changeStage(r);
        game->map->deleProp(8, 8);
    }

    std::shared_ptr<tonvex::Bomb> bomb(const std::shared_ptr<tonvex::AbstractRobot>& owner, int x,
                                       int y, int power = 1) {
        owner->model->bombPow = power;
        auto b = tonvex::Bomb::create(game, owner, x, y);
        owner->model->bombArr.push_back(b);
        ++owner->model->bombNum;
        return b;
    }

    int itemsOnBoard() const {
        int n = 0;
        for (int x = 0; x < 17; ++x)
            for (int y = 0; y < 15; ++y) n += game->map->getProp(x, y) != nullptr;
        return n;
    }
};

}  // namespace bombtest
