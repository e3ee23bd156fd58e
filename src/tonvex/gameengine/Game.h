#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/system/Object.h"
#include "tonvex/AbstractObject.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/maps/Map.h"

namespace rt {
class Stage;
}

namespace tonvex {

class AbstractMapSet;
class AbstractPlayer;
class AbstractRobot;
class AIPlayer;
class IGameMode;
class MapMaster;
class PersonPlayer;
class UIManager;

// One game run: from the start of the first level to the return to the menus. The board, the
// robots, the bombs and the items reach each other through its public fields.
class Game : public rt::Object {
public:
    Game();
    ~Game() override;

    std::weak_ptr<UIManager> uiManager;
    std::string gameMode;
    std::string gameDiff;
    int playerCount = 1;
    std::shared_ptr<IGameMode> gameModeController;
    int gameTime = 180;
    int pastTime = 0;
    std::optional<double> pastSecond;
    int currentLevels = 1;
    int personLife = 0;
    int aiLife = 0;
    int levelWinNum = 0;
    int textColNum = 0;
    int propBornTime = 0;
    int aiAnswerTime = 0;
    double randomActionNum = 0;
    // Class name of the robots computer players attack: "PersonRobot" or "AbstractRobot".
    std::string allAttactRobot;
    // The level's item list (item class names), shared with the map builder as its drop list.
    std::shared_ptr<std::vector<std::string>> mapPropArr =
        std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<AbstractPlayer>> players;
    std::vector<std::shared_ptr<PersonPlayer>> personalPlayers;
    std::vector<std::shared_ptr<AIPlayer>> aiPlayers;
    // The robots in play: the live list, which robots change themselves.
    std::vector<std::shared_ptr<AbstractRobot>> robots;
    std::shared_ptr<AbstractPlayer> deadRobotPlayer;
    std::vector<AbstractObjectPtr> hitArr;
    MapPtr map;
    std::shared_ptr<MapMaster> mapMaster;
    std::shared_ptr<AbstractMapSet> worldSet;
    GameEnginePtr gameEngine;
    std::weak_ptr<rt::Stage> stage;
    rt::SpritePtr stageContainer;
    rt::SpritePtr gameMainContainer;
    rt::SpritePtr bgContainer;
    rt::SpritePtr floorContainer;
    bool gameOver = false;
    // The current level's layout is built.
    bool mapLoaded = false;

    // The display sprite of a board row; null for a row outside 0 to 14 or before the layers
    // exist. Each holds five layers as children 0 to 4: floor tiles and hazards, blocks, bombs,
    // computer robots, human robots.
    rt::SpritePtr getDisArr(int row) const;
    // A robot's knock-out or fall clip has ended: in arcade it leaves play for good, in the
    // other modes it comes back at its start cell unless the level is over.
    void deleRobot(const std::shared_ptr<AbstractRobot>& robot);
    // Appends to hitArr without a check for duplicates.
    void addhitArr(const AbstractObjectPtr& object);

    // Gives the human robots' keyboard controllers their five key codes from the settings: the
    // one-player codes with one human player, else player 1 and player 2 codes. A human player
    // without a robot is passed over; a robot without a keyboard controller ends the hand-out.
    void setKeys();

    // The board container of a level: background, floor layer and the fifteen row sprites,
    // inserted at the bottom of stageContainer when there is one.
    void displayReInit();

    // The level set-up: a new map builder that shares mapPropArr as its drop list, then the world
    // of the settings' stage, which reads its layout and starts the build.
    void initMap();
    // Called by the map builder when the last row stands.
    virtual void mapLoadComplete();

    // Item classes a computer player may go for, by difficulty.
    static const std::vector<std::string>& aiItemClasses(const std::string& difficulty);

private:
    std::vector<rt::SpritePtr> rows_;
};

using GamePtr = std::shared_ptr<Game>;

}  // namespace tonvex
