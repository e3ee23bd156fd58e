#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ClassRegistry.h"
#include "support/StartupFixture.h"
#include "tonvex/gameengine/IGameRun.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/IControlsScreen.h"
#include "tonvex/ui/IResultScreen.h"
#include "tonvex/ui/LoadingMap.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIPowerUps.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameModel;
using tonvex::SoundManger;
using tonvex::UIEventConst;
using tonvex::UIManager;

// What the stand-ins for the screens and the run of other packages saw.
struct Journal {
    std::vector<std::string> built;
    int saveKeys = 0, reInits = 0, disposes = 0;
    std::vector<int> codes;
    // One row per game-over screen, in the order of its arguments: {total, code} for one player,
    // {one, two, code} for two.
    std::vector<std::vector<int>> gameOverArgs;
    std::vector<std::string> stagesAtReInit;
};
Journal journal;

// Implements both screen interfaces, so a single class can be planted under every screen name;
// only the journalled name tells the instances apart. The three totals differ from each other, so
// a swapped or mixed-up argument shows in gameOverArgs.
class StandIn : public AbstractUI, public tonvex::IControlsScreen, public tonvex::IResultScreen {
public:
    StandIn(const Key& k, std::shared_ptr<rt::Sprite> root, std::string kind)
        : AbstractUI(k, std::move(root)) {
        journal.built.push_back(std::move(kind));
    }
    void saveKeys() override { ++journal.saveKeys; }
    int total() const override { return 1200; }
    int onePTotal() const override { return 300; }
    int twoPTotal() const override { return 450; }
};

// Derives from rt::Object because the registry factories return that type, and from IGameRun so
// the manager can drive it. It counts calls and plays nothing.
class StandInRun : public rt::Object, public tonvex::IGameRun {
public:
    void gameReInit() override {
        ++journal.reInits;
        journal.stagesAtReInit.push_back(GameModel::stages());
    }
    void dispose() override { ++journal.disposes; }
};

using Sprite = std::shared_ptr<rt::Sprite>;
using Sound = std::shared_ptr<SoundManger>;
using RunPtr = std::shared_ptr<rt::Object>;

const char* const kPlanted[] = {UIManager::GAME_SETTINGS,   UIManager::CHARACTER_SELECT,
                                UIManager::HOW_TO_PLAY,     UIManager::ONE_P_SCORE,
                                UIManager::TWO_P_SCORE,     UIManager::ONE_P_GAME_OVER,
                                UIManager::TWO_P_GAME_OVER, UIManager::GAME};

class ScreenFlow : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        // Silent loops of 4410 samples at 44100 Hz, a tenth of a second each, so that music asked
        // for by these names is found in the library.
        for (const char* track : {"gameMusic_1", "gameMusic_2", "uiMusic"}) {
            rt::SoundLibrary::registerPcm(track, std::vector<std::int16_t>(4410, 0), 1, 44100);
        }
        journal = {};
        mainMc = std::make_shared<rt::Sprite>();
        stage().addChild(mainMc);
    }
    void TearDown() override {
        for (const char* name : kPlanted) rt::ClassRegistry::unregisterClass(name);
        // The manager was made from this runtime's stage, so it is let go before the base
        // fixture's own teardown.
        manager.reset();
        StartupFixture::TearDown();
    }
    // Each group is registered with its own argument list, which is why there are five
    // registrations: menu screens take container and sound, score screens also a code and the run,
    // and the game-over screens one or two totals and a code. The run takes only the manager.
    void plant() {
        for (const char* name :
             {UIManager::GAME_SETTINGS, UIManager::CHARACTER_SELECT, UIManager::HOW_TO_PLAY}) {
            std::string kind = name;
            rt::ClassRegistry::registerClass<Sprite, Sound>(
                name, [kind](const Sprite& c, const Sound&) {
                    return std::static_pointer_cast<rt::Object>(AbstractUI::make<StandIn>(c, kind));
                });
        }
        for (const char* name : {UIManager::ONE_P_SCORE, UIManager::TWO_P_SCORE}) {
            std::string kind = name;
            rt::ClassRegistry::registerClass<Sprite, int, RunPtr, Sound>(
                name, [kind](const Sprite& c, int code, const RunPtr&, const Sound&) {
                    journal.codes.push_back(code);
                    return std::static_pointer_cast<rt::Object>(AbstractUI::make<StandIn>(c, kind));
                });
        }
        rt::ClassRegistry::registerClass<Sprite, int, int, Sound>(
            UIManager::ONE_P_GAME_OVER, [](const Sprite& c, int total, int code, const Sound&) {
                journal.gameOverArgs.push_back({total, code});
                return std::static_pointer_cast<rt::Object>(
                    AbstractUI::make<StandIn>(c, std::string(UIManager::ONE_P_GAME_OVER)));
            });
        rt::ClassRegistry::registerClass<Sprite, int, int, int, Sound>(
            UIManager::TWO_P_GAME_OVER,
            [](const Sprite& c, int one, int two, int code, const Sound&) {
                journal.gameOverArgs.push_back({one, two, code});
                return std::static_pointer_cast<rt::Object>(
                    AbstractUI::make<StandIn>(c, std::string(UIManager::TWO_P_GAME_OVER)));
            });
        rt::ClassRegistry::registerClass<std::shared_ptr<UIManager>>(
            UIManager::GAME, [](const std::shared_ptr<UIManager>&) {
                journal.built.push_back("game");
                return std::static_pointer_cast<rt::Object>(std::make_shared<StandInRun>());
            });
    }
    void make() { manager = UIManager::make(runtime().stagePtr(), mainMc); }
    void send(const char* type) { manager->uiContainer()->dispatchEvent(type); }
    std::string last() const { return journal.built.empty() ? "" : journal.built.back(); }
    int screensOnTop() const { return manager->uiContainer()->numChildren(); }

    Sprite mainMc;
    std::shared_ptr<UIManager> manager;
};

TEST_F(ScreenFlow, EachFlowEventBuildsTheNextScreen) {
    plant();
    make();
    ASSERT_TRUE(manager->gameStartScreen());
    EXPECT_EQ(manager->uiContainer()->parent(), mainMc.get());
    struct Step {
        const char* event;
        std::string built;  // a stand-in's name, or "" for a screen of this package
    };
    const Step steps[] = {
        {UIEventConst::GAME_SETTING, UIManager::GAME_SETTINGS},
        {UIEventConst::SELECT_CHARACTER, UIManager::CHARACTER_SELECT},
        {UIEventConst::CONTROLS, UIManager::HOW_TO_PLAY},
    };
    for (const Step& s : steps) {
        send(s.event);
        EXPECT_EQ(last(), s.built) << s.event;
        // Checked at every step because each new screen must leave the keyboard focus on the
        // container, not on the screen it replaced.
        EXPECT_EQ(stage().focus(), manager->uiContainer().get()) << s.event;
    }
    EXPECT_TRUE(manager->controlsScreen());
    send(UIEventConst::POWER_UPS);
    EXPECT_TRUE(std::dynamic_pointer_cast<tonvex::UIPowerUps>(manager->currentScreen()));
    // Kept for comparison: going back has to build a new menu, not show the former one again.
    auto menu = manager->gameStartScreen();
    send(UIEventConst::CHANGE_BACK);
    EXPECT_NE(manager->gameStartScreen(), menu);
    EXPECT_TRUE(manager->gameStartScreen()->mc()->stage());
    tonvex::TonvexConst::SEX = "girl";
    send(UIEventConst::CREDITS);
    EXPECT_TRUE(manager->currentScreen()->mc()->getChildByName("back"));
}

// A screen or a run that this build lacks is a logged condition that takes the player back to
// the main menu, never a crash or an empty screen.
TEST_F(ScreenFlow, MissingScreensAndRunLeadBackToTheMainMenu) {
    make();
    for (const char* event : {UIEventConst::GAME_SETTING, UIEventConst::CONTROLS,
                              UIEventConst::SELECT_CHARACTER, UIEventConst::GAME_START}) {
        // With the old menu destroyed by hand, a menu found on the stage afterwards can only have
        // come from the fallback.
        manager->gameStartScreen()->destroy();
        // Emptied each round, so the message found below belongs to this event and not to an
        // earlier one.
        runtime().clearLog();
        send(event);
        EXPECT_TRUE(runtime().logContains("is not in this build")) << event;
        ASSERT_TRUE(manager->gameStartScreen()) << event;
        EXPECT_TRUE(manager->gameStartScreen()->mc()->stage()) << event;
        EXPECT_FALSE(manager->loadingMap()) << event;
    }
    EXPECT_FALSE(manager->game);
    // Without a controls screen the start still puts the saved keys into the settings model.
    EXPECT_EQ(GameModel::twoPTwoBombDate(), 13);
}

TEST_F(ScreenFlow, AStartDrawsTheWorldShowsTheLoadingScreenAndMakesTheRun) {
    plant();
    make();
    manager->gameStartScreen()->destroy();  // as the character screen before it would have
    send(UIEventConst::GAME_START);
    EXPECT_EQ(last(), "game");
    EXPECT_EQ(journal.saveKeys, 1);  // the controls screen built unseen for its keys
    EXPECT_EQ(GameModel::playerChosStage(), std::optional<std::string>("random"));
    EXPECT_NE(GameModel::stages(), "random");
    // Six worlds make a full cycle and the start has drawn one, which leaves five to draw from.
    EXPECT_EQ(GameModel::stageArr()->size(), 5u);
    ASSERT_TRUE(manager->loadingMap());
    // The last child is drawn on top, so the loading screen must sit at index count - 1 to cover
    // the rest.
    EXPECT_EQ(manager->uiContainer()->getChildAt(screensOnTop() - 1).get(),
              manager->loadingMap()->mc().get());
    manager->reStartHandle();
    EXPECT_FALSE(manager->loadingMap());
    EXPECT_EQ(screensOnTop(), 0);

    // Once the controls screen was opened, later starts do not build it again.
    send(UIEventConst::CONTROLS);
    // Cleared after the controls screen was opened, so that only a call made by the coming start
    // would count.
    journal.saveKeys = 0;
    // A world already named in the model must survive the start: Cavern goes in and Cavern comes
    // out, with no draw.
    GameModel::stages("Cavern");
    send(UIEventConst::GAME_START);
    EXPECT_EQ(journal.saveKeys, 0);
    EXPECT_EQ(GameModel::stages(), "Cavern");
}

// Codes 1 and 3 lead to the next or the same level, 2 and 4 to the end of the run.
TEST_F(ScreenFlow, ScoreCodesLeadToTheRightScreen) {
    plant();
    make();
    send(UIEventConst::GAME_START);
    const std::string first = GameModel::stages();
    manager->reStartHandle();

    manager->onePScore(3);
    manager->gameReStart(true);
    EXPECT_EQ(GameModel::stages(), first);  // a retry keeps the world
    EXPECT_FALSE(manager->resultScreen());
    ASSERT_TRUE(manager->loadingMap());
    manager->reStartHandle();

    manager->onePScore(1);
    // Held here so the screen can still be asked whether it was released after the manager has
    // dropped it.
    auto result = manager->resultScreen();
    manager->gameReStart(false);
    EXPECT_NE(GameModel::stages(), first);
    EXPECT_TRUE(result->released());  // hidden in arcade, and freed as well
    // One for the retry and one for the next level; the first start made the run without a
    // gameReInit.
    EXPECT_EQ(journal.reInits, 2);
    manager->reStartHandle();

    manager->onePScore(2);
    manager->gameOver(2);
    EXPECT_EQ(journal.disposes, 1);
    EXPECT_FALSE(manager->game);
    EXPECT_EQ(last(), UIManager::ONE_P_GAME_OVER);
    EXPECT_EQ(journal.gameOverArgs.back(), (std::vector<int>{1200, 2}));
    EXPECT_EQ(journal.codes, (std::vector<int>{3, 1, 2}));

    GameModel::playerCount(2);
    GameModel::gameMode("kill");
    send(UIEventConst::GAME_START);
    manager->twoPScore(4);
    manager->gameOver(1);
    EXPECT_EQ(last(), UIManager::TWO_P_GAME_OVER);
    EXPECT_EQ(journal.gameOverArgs.back(), (std::vector<int>{300, 450, 1}));
}

TEST_F(ScreenFlow, ARandomRunPlaysEachWorldOncePerCycleOfSix) {
    plant();
    make();
    GameModel::levels(20);
    send(UIEventConst::GAME_START);
    std::vector<std::string> worlds{GameModel::stages()};
    for (int level = 2; level <= 20; ++level) {
        manager->onePScore(1);
        // Had the retry drawn a world, it would have used up one of the second cycle's six without
        // being recorded, and the slice for levels 7 to 12 would reach into the next cycle.
        if (level == 8) {  // a lost level in between does not advance the draw
            manager->gameReStart(true);
            manager->onePScore(1);
        }
        manager->gameReStart(false);
        worlds.push_back(GameModel::stages());
    }
    // The three full cycles are indexes 0 to 5, 6 to 11 and 12 to 17, that is levels 1 to 18. A
    // set of six names from six levels means that none was repeated.
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> seen(worlds.begin() + cycle * 6, worlds.begin() + cycle * 6 + 6);
        EXPECT_EQ(seen.size(), 6u) << "cycle " << cycle;
    }
    // Levels 19 and 20 begin a fourth cycle too short to show all six worlds, so they need only
    // differ.
    EXPECT_NE(worlds[18], worlds[19]);
}

TEST_F(ScreenFlow, MainMenuFromThePauseScreenEndsTheRun) {
    plant();
    make();
    send(UIEventConst::GAME_START);
    send(UIEventConst::MAINMENU);
    EXPECT_EQ(journal.disposes, 1);
    EXPECT_FALSE(manager->game);
    EXPECT_TRUE(manager->gameStartScreen()->mc()->stage());
}

// The music is checked on both sides of a single pointer move, so nothing but that move can have
// started it.
TEST_F(ScreenFlow, MenuMusicWaitsForTheFirstPointerMove) {
    make();
    auto sound = SoundManger::getInstance();
    EXPECT_FALSE(sound->hasUiMusic());
    runtime().pointerMove({350, 230});
    EXPECT_TRUE(sound->hasUiMusic());
    EXPECT_TRUE(UIManager::firstLoad);
    send(UIEventConst::GAME_START);  // no run in this build: back to the menu and its music
    EXPECT_TRUE(sound->hasUiMusic());
}

TEST_F(ScreenFlow, DeveloperCountsWalkTheUiContainer) {
    make();
    // Taken before the key press, so the logged line can be compared with the exact number.
    const long all = UIManager::countAllShapes(manager->uiContainer().get());
    EXPECT_GT(all, 10);
    runtime().keyDown(38, 0, true, true);
    EXPECT_TRUE(runtime().logContains("total all shapes in uiContainer.. " + std::to_string(all)));
    runtime().keyDown(40, 0, true, true);
    // Only the wording is checked, since this second count is not worked out here.
    EXPECT_TRUE(runtime().logContains("total shapes in uiContainer.. "));
    EXPECT_EQ(UIManager::countAllShapes(nullptr), 0);
}

}  // namespace
