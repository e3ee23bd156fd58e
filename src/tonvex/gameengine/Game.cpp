#include "tonvex/gameengine/Game.h"

#include <map>

#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/PersonInteractiveController.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"

namespace tonvex {

Game::Game() = default;

Game::~Game() = default;

rt::SpritePtr Game::getDisArr(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    return rows_[static_cast<std::size_t>(row)];
}

void Game::deleRobot(const std::shared_ptr<AbstractRobot>& robot) {
    auto player = robot ? robot->player() : nullptr;
    if (!player) return;
    deadRobotPlayer = player;
    if (gameMode == GameModeConst::ARCADE_MODE)
        player->deleteRobot();
    else if (!gameOver)
        player->robotRelive();
}

void Game::addhitArr(const AbstractObjectPtr& object) {
    hitArr.push_back(object);
}

void Game::setKeys() {
    using M = GameModel;
    struct Keys {
        int bomb, left, right, up, down;
    };
    const Keys onePlayer{M::onePOneBombDate(), M::onePOneLeftDate(), M::onePOneRightDate(),
                         M::onePOneUpDate(), M::onePOneDownDate()};
    const Keys first{M::twoPOneBombDate(), M::twoPOneLeftDate(), M::twoPOneRightDate(),
                     M::twoPOneUpDate(), M::twoPOneDownDate()};
    const Keys second{M::twoPTwoBombDate(), M::twoPTwoLeftDate(), M::twoPTwoRightDate(),
                      M::twoPTwoUpDate(), M::twoPTwoDownDate()};
    for (std::size_t i = 0; i < personalPlayers.size() && i < 2; ++i) {
        const auto& player = personalPlayers[i];
        if (!player || !player->robot()) continue;
        auto robot = std::dynamic_pointer_cast<PersonRobot>(player->robot());
        auto keyboard = robot ? robot->keyboard() : nullptr;
        if (!keyboard) return;
        const Keys& k = playerCount == 2 ? (i == 0 ? first : second) : onePlayer;
        keyboard->bombKey(k.bomb);
        keyboard->leftKey(k.left);
        keyboard->rightKey(k.right);
        keyboard->upKey(k.up);
        keyboard->downKey(k.down);
    }
}

void Game::displayReInit() {
    gameMainContainer = std::make_shared<rt::Sprite>();
    gameMainContainer->setMouseChildren(false);
    gameMainContainer->setScaleX(32.0 / 30.0);
    gameMainContainer->setScaleY(32.0 / 30.0);
    gameMainContainer->setX(-35);
    gameMainContainer->setY(-30);
    if (stageContainer) stageContainer->addChildAt(gameMainContainer, 0);
    bgContainer = std::make_shared<rt::Sprite>();
    floorContainer = std::make_shared<rt::Sprite>();
    gameMainContainer->addChild(bgContainer);
    gameMainContainer->addChild(floorContainer);
    rows_.clear();
    for (int row = 0; row < TonvexConst::MAP_HEIGHT; ++row) {
        auto sprite = std::make_shared<rt::Sprite>();
        for (int layer = 0; layer < 5; ++layer) sprite->addChild(std::make_shared<rt::Sprite>());
        gameMainContainer->addChild(sprite);
        rows_.push_back(std::move(sprite));
    }
}

void Game::initMap() {
    auto self = sharedFrom(this);
    mapLoaded = false;
    mapMaster = std::make_shared<MapMaster>(self);
    mapMaster->propArr = mapPropArr;
    // Row 0 is built inside this construction, before the run holds the world.
    auto world = AbstractMapSet::create(GameModel::stages(), mapMaster, self);
    worldSet = std::move(world);
}

void Game::mapLoadComplete() {
    mapLoaded = true;
}

const std::vector<std::string>& Game::aiItemClasses(const std::string& difficulty) {
    static const std::map<std::string, std::vector<std::string>> table = {
        {"easy", {"CoinProp"}},
        {"normal",
         {"CoinProp", "SpeedProp", "NumProp", "PowProp", "ShieldProp", "InvincibilityProp",
          "HammerProp", "NinjialProp", "DragonProp", "HorseProp", "MotoCycle", "CarProp"}},
        {"hard",
         {"CoinProp", "SpeedProp", "NumProp", "PowProp", "ShieldProp", "InvincibilityProp",
          "BoxingProp", "GrenadeProp", "FlamerProp", "HammerProp", "LaserGunProp", "NinjialProp",
          "DragonProp", "HorseProp", "MotoCycle", "CarProp"}}};
    static const std::vector<std::string> none;
    auto it = table.find(difficulty);
    return it == table.end() ? none : it->second;
}

}  // namespace tonvex
