#include "tonvex/gameengine/Game.h"

#include <map>

#include "tonvex/TonvexConst.h"

namespace tonvex {

Game::Game() = default;

Game::~Game() = default;

rt::SpritePtr Game::getDisArr(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return nullptr;
    return rows_[static_cast<std::size_t>(row)];
}

void Game::addhitArr(const AbstractObjectPtr& object) {
    hitArr.push_back(object);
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
