#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/system/MainLoop.h"
#include "runtime/system/Object.h"
#include "tonvex/AbstractObject.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/gameengine/IGameCartoon.h"
#include "tonvex/gameengine/IGameInterFace.h"
#include "tonvex/gameengine/IGameRun.h"
#include "tonvex/maps/Map.h"

namespace rt {
class Event;
class Stage;
}  // namespace rt

namespace tonvex {

class AbstractMapSet;
class AbstractPlayer;
class AbstractRobot;
class AIPlayer;
class IGameMode;
class MapMaster;
class AbstractUI;
class PersonPlayer;
class SoundManger;
class UIManager;

// One game run: from the start of the first level to the return to the menus. The board, the
// robots, the bombs and the items reach each other through its public fields.
//
// A level goes: building (rows laid by the map builder), ready (start 10 ms after the last
// row), playing, paused, decided (gameOver, scheduler disposed, end animation), taken down
// (overInit). gameReInit builds the next or the same level in the same run; dispose ends it.
class Game : public rt::Object, public IGameRun {
public:
    // (UI container, sound manager); dispatches "resume" and "main_menu" on itself.
    static constexpr const char* PAUSE_HELP = "korvan.tonvex4.gameengine.PauseHelp";

    // A bare run for tests of the board and the robots: no owner, no level.
    Game();
    ~Game() override;

    // The run of the screen manager `owner`, set up from the next-game settings: its first
    // level is building when this returns.
    static std::shared_ptr<Game> make(const std::shared_ptr<UIManager>& owner);
    // Registers make() as the screen manager's game-run class.
    static void registerClass();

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
    // When set, the human robots are driven by the computer-player brain on this difficulty
    // instead of the keyboard (the simulator's self-play); set before the first level is built.
    std::string personBrain;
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
    // The start or end animation that is running.
    std::shared_ptr<IGameCartoon> endCartoon;
    // The current level's layout is built.
    bool mapLoaded = false;
    // What happened over the whole run, for the measuring tools: knock-outs (falls too), boxes
    // that began to break, items picked up.
    struct Tally {
        int knockOuts = 0;
        int boxesBroken = 0;
        int itemsPicked = 0;
        // Per player slot (the players' uiId, 0 to 3): bombs dropped, hits by the robot's own
        // blast, and the knock-outs these hits brought (a shield or a protection turns one
        // aside).
        struct Slot {
            int drops = 0;
            int ownHits = 0;
            int ownKnockOuts = 0;
        };
        std::array<Slot, 4> slots{};
        // The slot of the robot's player; null for a robot without one.
        Slot* of(const AbstractRobot& robot);
    };
    Tally tally;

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

    std::shared_ptr<SoundManger> soundManager() const;
    // The level's status panel; null between levels or in a build without one.
    const std::shared_ptr<IGameInterFace>& interFace() const { return interFace_; }
    const std::shared_ptr<AbstractUI>& pauseScreen() const { return pauseHelp_; }
    bool playStarted() const { return playStarted_; }

    // A player's count changed: at the win target a human wins the level, a computer loses it.
    void judgeGameWin(const AbstractPlayer& player);
    // The level is decided: scheduler stopped and disposed, robots stopped 10 ms later.
    void stopPause();
    // Takes the level down: robots, scheduler, displays, listeners.
    void overInit();
    void overDisplay();
    void gameReInit() override;
    void dispose() override;
    void gamePause();
    void gameResume();
    // The score code to the screen manager's one- or two-player result screen.
    void reportScore(int code);
    // Plays an end animation by symbol name and calls `handler` when it has ended; without an
    // animation class the handler runs on the main loop right after the current event.
    void playEndCartoon(const std::string& symbol, IGameCartoon::EndHandler handler);
    // One step of the level clock (a tween-list handler).
    void countTime();

    // Item classes a computer player may go for, by difficulty.
    static const std::vector<std::string>& aiItemClasses(const std::string& difficulty);

private:
    void dataInit();
    void dataReInit();
    void displayInit();
    void buildInterFace();
    void initEvent();
    void delEvent();
    void firstMapLoadOver();
    void reMapLoadOver();
    void robotInit();
    void levelReady();
    void gameStartHandler();
    void stopRobots();
    void openPause(bool inGame);
    void closePause();
    void mainMenu(rt::Event& event);
    void onPause(rt::Event& event);
    void onResume(rt::Event& event);
    void onResumeNotInGame(rt::Event& event);
    void gameDeactived(rt::Event& event);
    void gameAeactived(rt::Event& event);
    void focusBoard();
    void cancelTimers();

    std::vector<rt::SpritePtr> rows_;
    std::shared_ptr<IGameInterFace> interFace_;
    std::shared_ptr<AbstractUI> pauseHelp_;
    std::shared_ptr<rt::Sprite> uiContainer_;
    bool laterLevel_ = false;
    bool playStarted_ = false;
    bool focusLost_ = false;
    bool listening_ = false;
    // The start and robot-stop delays, each under its own id so either can be cancelled.
    rt::MainLoop::TimerId startTimer_ = 0;
    rt::MainLoop::TimerId stopTimer_ = 0;
    rt::MainLoop::TimerId cartoonTimer_ = 0;
};

using GamePtr = std::shared_ptr<Game>;

}  // namespace tonvex
