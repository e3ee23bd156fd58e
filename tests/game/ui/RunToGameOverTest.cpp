#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/screens/UnlockArt.h"
#include "game/ui/ScreenFixture.h"
#include "runtime/media/SoundLibrary.h"
#include "tonvex/GameModel.h"
#include "tonvex/Root.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/ui/AbstractGameOver.h"
#include "tonvex/ui/AbstractScore.h"
#include "tonvex/ui/GameSettings.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/OnePGameOver.h"
#include "tonvex/ui/TwoPGameOver.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/ui/UnlockTipScreen.h"
#include "tonvex/utils/XmlManager.h"

namespace {

using namespace tonvex;

// Whole runs in the real screens, driven as a player would: pointer clicks from the main menu
// through the settings and character screens, then each level played to its end and carried on
// from its result screen (by a click on its button or by Space, in turn) to the game-over
// screen and back to the settings. The computer-player brain plays the human robots too, and
// the level clock is cut to 12 s so the runs stay quick.
class RunToGameOver : public ScreenFixture {
protected:
    static constexpr int kLevelSeconds = 12;

    void SetUp() override {
        ScreenFixture::SetUp();
        Root::registerClasses();
        XmlManager(false).setGameData();
        for (const char* track : {"gameMusic_1", "gameMusic_2", "levelComplete", "levelFailed"})
            rt::SoundLibrary::registerPcm(track, std::vector<std::int16_t>(441, 0), 1, 44100);
        TonvexConst::STAGE = runtime().stagePtr();
        data::Cookie::instance().init();
        manager = UIManager::make(runtime().stagePtr(), container);
    }
    void TearDown() override {
        if (auto run = std::dynamic_pointer_cast<Game>(manager->game)) run->dispose();
        if (auto screen = manager->currentScreen()) screen->destroy();
        manager.reset();
        TonvexConst::STAGE.reset();
        ScreenFixture::TearDown();
    }
    using ScreenFixture::clickOn;
    void clickOn(const char* name) { clickOn(manager->currentScreen(), name); }
    void startRun(std::initializer_list<const char*> settings) {
        clickOn(manager->gameStartScreen()->mc()->getChildByName("startGame"));
        ASSERT_TRUE(std::dynamic_pointer_cast<GameSettings>(manager->currentScreen()));
        for (const char* name : settings) clickOn(name);
        clickOn("confirm");
        clickOn("startBtn");
        auto run = std::dynamic_pointer_cast<Game>(manager->game);
        ASSERT_TRUE(run);
        run->gameTime = kLevelSeconds;
        run->personBrain = "normal";
    }
    // Plays until a game-over screen shows; the score codes of the result screens, in order.
    std::vector<int> playToTheEnd() {
        std::vector<int> codes;
        // Held weakly: a freed screen's address may come back for the next one.
        std::weak_ptr<AbstractScore> handled;
        for (int frame = 0; frame < 30 * 60 * 8; ++frame) {
            runtime().stepFrame();
            if (std::dynamic_pointer_cast<AbstractGameOver>(manager->currentScreen())) break;
            auto result = std::dynamic_pointer_cast<AbstractScore>(manager->resultScreen());
            if (!result || handled.lock() == result) continue;
            handled = result;
            codes.push_back(result->code());
            // A tip screen over the result is closed with its ok button first.
            if (auto tip = result->tipScreen()) {
                runtime().stepFrames(14);
                clickOn(
                    std::dynamic_pointer_cast<rt::Sprite>(tip->art()->getChildByName("containerMc"))
                        ->getChildByName("okBt"));
            }
            if (codes.size() % 2) {
                const bool won = result->code() <= 2;
                clickOn(result->mc()->getChildByName(won ? "nextLevel" : "restartBtn"));
            } else {
                runtime().keyDown(32);
                runtime().keyUp(32);
            }
            EXPECT_TRUE(result->released()) << "the result screen goes once the run goes on";
        }
        return codes;
    }
    static int wins(const std::vector<int>& codes) {
        int n = 0;
        for (int c : codes) n += c == 1 || c == 2;
        return n;
    }
    // The run's end shown, the game-over screen's back button leads to the settings screen with
    // the defaults.
    void backToSettings(const std::vector<int>& codes) {
        ASSERT_FALSE(codes.empty());
        const int last = codes.back();
        EXPECT_TRUE(last == 2 || last == 4);
        for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
            EXPECT_TRUE(codes[i] == 1 || codes[i] == 3) << "the run ends at its last code only";
        }
        auto over = std::dynamic_pointer_cast<AbstractGameOver>(manager->currentScreen());
        ASSERT_TRUE(over);
        EXPECT_EQ(over->complete(), last == 2);
        EXPECT_FALSE(manager->game) << "the run was disposed";
        clickOn("back");
        EXPECT_TRUE(std::dynamic_pointer_cast<GameSettings>(manager->currentScreen()));
        EXPECT_EQ(GameModel::playerCount(), 1);
        EXPECT_EQ(GameModel::gameMode(), "arcade");
    }

    std::shared_ptr<UIManager> manager;
};

TEST_F(RunToGameOver, OnePlayerArcadeRunOfFiveLevels) {
    startRun({"arcadeMode", "playersOne", "levelsFive", "easy"});
    EXPECT_EQ(GameModel::levels(), 5);
    EXPECT_EQ(GameModel::difficulty(), "easy");
    const auto codes = playToTheEnd();
    EXPECT_LE(wins(codes), 5);
    if (!codes.empty() && codes.back() == 2) {
        EXPECT_EQ(wins(codes), 5);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<OnePGameOver>(manager->currentScreen()));
    backToSettings(codes);
}

TEST_F(RunToGameOver, TwoPlayerKillRun) {
    startRun({"killMode", "playersTwo", "levelsFive", "easy"});
    EXPECT_EQ(GameModel::playerCount(), 2);
    const auto codes = playToTheEnd();
    EXPECT_LE(wins(codes), 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<TwoPGameOver>(manager->currentScreen()));
    backToSettings(codes);
}

}  // namespace
