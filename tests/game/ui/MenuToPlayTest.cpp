/*
 * Drives one two-player game from the main menu to the first steps of play. Clicks go through the
 * settings screen and the character screen, each found again through the manager's current screen,
 * and the choices gather in GameModel. The start button then creates the run, time is advanced
 * until its map is loaded, and a held key proves that input reaches the robot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/ScreenFixture.h"
#include "runtime/media/SoundLibrary.h"
#include "tonvex/GameModel.h"
#include "tonvex/Root.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/CharacterSelect.h"
#include "tonvex/ui/GameSettings.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace {

using namespace tonvex;

// The whole way from the main menu into play, by pointer clicks on the real screens.
class MenuToPlay : public ScreenFixture {
protected:
    // The classes, the game data and the play tracks are in place before the manager is made,
    // since the clicks later lead into a real run that needs them.
    void SetUp() override {
        ScreenFixture::SetUp();
        Root::registerClasses();
        XmlManager(false).setGameData();
        for (const char* track : {"gameMusic_1", "gameMusic_2", "levelComplete", "levelFailed"})
            rt::SoundLibrary::registerPcm(track, std::vector<std::int16_t>(4410, 0), 1, 44100);
        manager = UIManager::make(runtime().stagePtr(), container);
    }
    void TearDown() override {
        // The run is disposed while the manager still exists, and both go before the base fixture
        // is torn down. The cast gives null if no run was started, and then there is nothing to
        // dispose.
        if (auto run = std::dynamic_pointer_cast<Game>(manager->game)) run->dispose();
        manager.reset();
        ScreenFixture::TearDown();
    }
    using ScreenFixture::clickOn;
    // Clicks the named child of the current screen's art.
    void clickOn(const char* name) { clickOn(manager->currentScreen(), name); }
    std::shared_ptr<UIManager> manager;
};

TEST_F(MenuToPlay, ClicksFromTheMainMenuStartALevel) {
    clickOn(manager->gameStartScreen()->mc()->getChildByName("startGame"));
    auto settings = std::dynamic_pointer_cast<GameSettings>(manager->currentScreen());
    ASSERT_TRUE(settings);
    clickOn("killMode");
    clickOn("playersTwo");
    clickOn("enemiesOne");
    clickOn("levelsTen");
    clickOn("normal");
    clickOn("mapMenu");
    ASSERT_TRUE(settings->worldListOpen());
    // The stage names sit in a nested container, "showMenu", so they are looked up through it and
    // not directly in the screen's art.
    clickOn(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                settings->mc()->getChildByName("showMenu"))
                ->getChildByName("caveStages"));
    clickOn("confirm");
    // The local pointer still keeps the settings object alive; its missing art is what shows that
    // the screen has closed.
    EXPECT_FALSE(settings->mc());

    auto character = std::dynamic_pointer_cast<CharacterSelect>(manager->currentScreen());
    ASSERT_TRUE(character);
    // Player 2 starts on robot 1. The first icon click sets player 1 to robot 4, then
    // "robotStage2" turns the choice over to player 2, so the next icon sets robot 2 for them.
    EXPECT_EQ(character->robot2(), 1);
    clickOn("robotIcon4");
    clickOn("robotStage2");
    clickOn("robotIcon2");
    EXPECT_EQ(character->robot1(), 4);
    EXPECT_EQ(character->robot2(), 2);
    clickOn("startBtn");

    auto run = std::dynamic_pointer_cast<Game>(manager->game);
    ASSERT_TRUE(run);
    // These values come from the clicks above: "killMode", "caveStages", "levelsTen" and "normal".
    EXPECT_EQ(GameModel::gameMode(), "kill");
    EXPECT_EQ(GameModel::stages(), "Cavern");
    EXPECT_EQ(GameModel::levels(), 10);
    EXPECT_EQ(GameModel::difficulty(), "normal");
    EXPECT_EQ(GameModel::twoPOneUpDate(), 87);  // the key editor was made unseen for its keys
    EXPECT_EQ(tonvex::TonvexConst::SEX, "girl");
    // Loading takes a varying number of steps, so this waits for the flag but gives up after 200
    // steps of 20, which keeps a failed load from hanging the run.
    for (int i = 0; i < 200 && !run->mapLoaded; ++i) runtime().advanceTime(20);
    ASSERT_TRUE(run->mapLoaded);
    runtime().advanceTime(11);
    ASSERT_TRUE(run->playStarted());
    EXPECT_FALSE(manager->loadingMap());
    ASSERT_EQ(run->personalPlayers.size(), 2u);
    // Two people and the single enemy chosen with "enemiesOne" make three.
    EXPECT_EQ(run->players.size(), 3u);
    EXPECT_EQ(run->personalPlayers[0]->robot()->robotNum(), 4);
    EXPECT_EQ(run->personalPlayers[1]->robot()->robotNum(), 2);

    // Player 1 walks right on its D key for the first frames of play.
    auto robot = run->personalPlayers[0]->robot();
    const double x = robot->view->xPos();
    runtime().keyDown(68);
    runtime().stepFrames(20);
    runtime().keyUp(68);
    // Only the direction is checked, so a change of walking speed does not break this.
    EXPECT_GT(robot->view->xPos(), x);
}

}  // namespace
