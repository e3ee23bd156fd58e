#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/ArtSymbols.h"
#include "runtime/system/ClassRegistry.h"
#include "support/HeadlessFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/MapMaster.h"
#include "tonvex/maps/mapData/AbstractMapSet.h"
#include "tonvex/utils/XmlManager.h"

namespace maptest {

// A run that notes when its layout is complete, and what stood on the start cells then.
class RecordingGame : public tonvex::Game {
public:
    void mapLoadComplete() override {
        Game::mapLoadComplete();
        ++completions;
        shieldsAtCompletion = 0;
        for (auto [x, y] : {std::pair{1, 1}, {15, 1}, {1, 13}, {15, 13}})
            shieldsAtCompletion += map && map->getProp(x, y) ? 1 : 0;
    }
    int completions = 0;
    int shieldsAtCompletion = 0;
};

// An item kind standing in for the shield: it lies on the cell it is made for.
class StandInItem : public tonvex::AbstractItem {
public:
    using AbstractItem::AbstractItem;
    static std::shared_ptr<rt::Object> make(const std::shared_ptr<tonvex::Game>& game, int x,
                                            int y) {
        auto item = std::make_shared<StandInItem>(game);
        game->map->addItem(std::static_pointer_cast<tonvex::AbstractItem>(item), x, y);
        return item;
    }
};

// A level's board with its display rows and a stopped scheduler, the game data read and the
// art registered; the settings' stage is restored afterwards.
class MapLevel : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        art::registerSymbols();
        keptStage_ = tonvex::GameModel::stages();
        std::make_shared<tonvex::XmlManager>(false)->setGameData();
        if (!rt::ClassRegistry::has("ShieldProp"))
            rt::ClassRegistry::registerClass<std::shared_ptr<tonvex::Game>, int, int>(
                "ShieldProp", &StandInItem::make);
        game = std::make_shared<RecordingGame>();
        game->stage = runtime().stagePtr();
        game->stageContainer = std::make_shared<rt::Sprite>();
        stage().addChild(game->stageContainer);
        game->map = std::make_shared<tonvex::Map>(game);
        game->displayReInit();
        game->gameEngine = std::make_shared<tonvex::GameEngine>();
    }
    void TearDown() override {
        if (game->worldSet) game->worldSet->dispose();
        if (game->mapMaster) game->mapMaster->dispose();
        game->gameEngine->dispose();
        game->map->dispose();
        game.reset();
        tonvex::GameModel::stages(keptStage_);
        HeadlessFixture::TearDown();
    }
    tonvex::Map& map() { return *game->map; }

    // A fresh level of the world built to completion through the run's level set-up.
    void buildWorld(const std::string& world) {
        if (game->worldSet) game->worldSet->dispose();
        if (game->stageContainer) game->stageContainer->removeChildren();
        game->map->dispose();
        game->map = std::make_shared<tonvex::Map>(game);
        game->displayReInit();
        game->gameEngine->dispose();
        game->gameEngine = std::make_shared<tonvex::GameEngine>();
        tonvex::GameModel::stages(world);
        game->initMap();
        runtime().advanceTime(15 * tonvex::MapMaster::BUILD_DELAY_MS);
        ASSERT_TRUE(game->mapLoaded);
    }

    std::shared_ptr<RecordingGame> game;

private:
    std::string keptStage_;
};

}  // namespace maptest
