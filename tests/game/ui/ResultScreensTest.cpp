/*
 * Checks what happens between levels: the score screens, the step on to the next level or to game
 * over, and the unlocking and choosing of clothes. A real UIManager is joined to a scripted run
 * that only counts calls and to two players whose points are set by hand. A test sets GameModel
 * and the points, opens a screen by score code, then sends mouse events or Space and reads the
 * counters, the saved flags and the screen that follows. GameModel has to be filled in before the
 * screen is opened, because the screen is chosen and built from it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/screens/UnlockArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/AbstractGameOver.h"
#include "tonvex/ui/AbstractScore.h"
#include "tonvex/ui/LoadingMap.h"
#include "tonvex/ui/OnePGameOver.h"
#include "tonvex/ui/OnePScore.h"
#include "tonvex/ui/TwoPGameOver.h"
#include "tonvex/ui/TwoPScore.h"
#include "tonvex/ui/UnlockAnimaPanel.h"
#include "tonvex/ui/UnlockTipScreen.h"
#include "tonvex/ui/avatar/ClothesPanel.h"

namespace {

using tonvex::AbstractScore;
using tonvex::GameModel;
using tonvex::UIManager;
using tonvex::UnlockTipScreen;

// A run that notes what the screen manager asks of it between levels.
class ScriptedRun : public tonvex::Game {
public:
    // Neither override calls the base class, so no level is rebuilt and nothing is torn down; the
    // counters are the only effect.
    void gameReInit() override { ++reInits; }
    void dispose() override { ++disposes; }
    int reInits = 0, disposes = 0;
};

// Holds the manager and the scripted run that the tests share, with helpers to open a result
// screen and to read named parts of its art.
class ResultScreens : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The snapshot is taken before anything is registered here, so that TearDown can put the
        // class table back as it was for the tests that follow.
        saved_ = rt::ClassRegistry::snapshot();
        art::registerSymbols();
        for (const char* track : {"gameMusic_1", "gameMusic_2", "uiMusic", "loadingBomb",
                                  "menuPress", "menuTouch", "unlockclothes"}) {
            rt::SoundLibrary::registerPcm(track, std::vector<std::int16_t>(441, 0), 1, 44100);
        }
        tonvex::OnePScore::registerClass();
        tonvex::TwoPScore::registerClass();
        tonvex::OnePGameOver::registerClass();
        tonvex::TwoPGameOver::registerClass();
        tonvex::TonvexConst::STAGE = runtime().stagePtr();
        tonvex::data::Cookie::instance().init();
        // The save is opened, emptied and opened again, so that cloth flags written by an earlier
        // test do not count as already unlocked.
        tonvex::data::Cookie::instance().clear();
        tonvex::data::Cookie::instance().init();
        mainMc = std::make_shared<rt::Sprite>();
        stage().addChild(mainMc);
        manager = UIManager::make(runtime().stagePtr(), mainMc);
        run = std::make_shared<ScriptedRun>();
        run->uiManager = manager;
        manager->game = run;
        // Both players exist even in one-player tests. There the player count in GameModel decides
        // which score screen opens, not the size of this list.
        for (int p = 0; p < 2; ++p) {
            run->personalPlayers.push_back(
                std::make_shared<tonvex::PersonPlayer>(run, std::vector<std::string>{}, "easy"));
        }
        // Level 3 of 10 is what the title text is later compared with.
        GameModel::currentLevel(3);
        GameModel::levels(10);
    }
    // Screens are destroyed while the manager and the stage still exist. Then the run and the
    // manager are let go, and the class table is restored before the base fixture ends. Either
    // screen may be absent, so both are checked first.
    void TearDown() override {
        if (auto screen = manager->resultScreen()) screen->destroy();
        if (manager->currentScreen()) manager->currentScreen()->destroy();
        manager->game.reset();
        run.reset();
        manager.reset();
        tonvex::TonvexConst::STAGE.reset();
        rt::ClassRegistry::restore(saved_);
        StartupFixture::TearDown();
    }
    // The total is set on its own and is not the sum of the other four: 5, 60, 100 and 165 go with
    // 2000 in one test. That makes it plain which number a screen has read.
    void points(std::size_t p, int mode, int time, int diffi, int level, int total) {
        auto& player = *run->personalPlayers[p];
        player.modePoint(mode);
        player.timePoint(time);
        player.diffiPoint(diffi);
        player.levelPoint(level);
        player.totalPoint(total);
    }
    // Opens the screen through the manager as a finished level would, so the player count must be
    // set beforehand. The result is null if the manager shows no score screen, which callers check
    // or rely on.
    std::shared_ptr<AbstractScore> result(int code) {
        if (GameModel::playerCount() == 2)
            manager->twoPScore(code);
        else
            manager->onePScore(code);
        return std::dynamic_pointer_cast<AbstractScore>(manager->resultScreen());
    }
    static std::shared_ptr<rt::MovieClip> clip(const tonvex::AbstractUI& s, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(s.mc()->getChildByName(name));
    }
    static std::string text(const tonvex::AbstractUI& s, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(s.mc()->getChildByName(name));
        // A missing field gives a marker text, so the comparison fails with a readable message
        // instead of crashing on null.
        return field ? field->text() : "<none>";
    }
    // The "title" clip holds a sprite that is also named "title", and the text field is that
    // sprite's first child.
    static std::string titleText(const tonvex::AbstractUI& s) {
        auto holder =
            std::dynamic_pointer_cast<rt::Sprite>(clip(s, "title")->getChildByName("title"));
        auto field =
            holder ? std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0)) : nullptr;
        return field ? field->text() : "<none>";
    }
    static void press(const std::shared_ptr<rt::DisplayObject>& target, const char* type) {
        // A failed assertion leaves only this helper; the calling test carries on and fails at its
        // next checks.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<rt::MouseEvent>(type, true));
    }
    int plays(const std::string& name) {
        int n = 0;
        // The log keeps growing during a test, so callers that need the effect of one action
        // compare counts from before and after it.
        for (const auto& p : runtime().audio().plays()) n += p.name == name;
        return n;
    }

    std::shared_ptr<rt::Sprite> mainMc;
    std::shared_ptr<UIManager> manager;
    std::shared_ptr<ScriptedRun> run;

private:
    rt::ClassRegistry::Table saved_;
};

// Every score code shows its title and button and carries the run on to the
// right place, by the visible button (with the press sound) or by Space
// (without); after that Space does nothing.
TEST_F(ResultScreens, CarryOnByCodeWithButtonOrSpace) {
    struct Case {
        int code;
        bool won;
        int reInits, disposes;
        const char* next;  // the screen the manager shows then, by art
    };
    // Codes 1 and 2 are wins, 3 and 4 are losses. Codes 1 and 3 play on, so the run is set up
    // again and the loading screen follows; codes 2 and 4 end the run, so it is disposed and game
    // over follows.
    const Case cases[] = {{1, true, 1, 0, "UI_reading"},
                          {2, true, 0, 1, "UI_CONGRATULATIONSONEP"},
                          {3, false, 1, 0, "UI_reading"},
                          {4, false, 0, 1, "UI_GAMEOVERONEP"}};
    for (bool bySpace : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("code " + std::to_string(c.code) + (bySpace ? " by Space" : " by button"));
            // All eight passes share one run, so the counters go back to zero and the run is
            // handed to the manager again, as a pass with code 2 or 4 has ended it.
            run->reInits = run->disposes = 0;
            manager->game = run;
            points(0, 100, 200, 300, 400, 1234);
            auto screen = result(c.code);
            ASSERT_TRUE(screen);
            // Frame 1 of the title is for a win and frame 2 for a loss.
            EXPECT_EQ(clip(*screen, "title")->currentFrame(), c.won ? 1 : 2);
            EXPECT_EQ(titleText(*screen), "Level 3 / 10");
            auto next = clip(*screen, "nextLevel"), retry = clip(*screen, "restartBtn");
            // Exactly one of the two buttons shows: the next-level button after a win, the restart
            // button after a loss.
            EXPECT_EQ(next->visible(), c.won);
            EXPECT_EQ(retry->visible(), !c.won);
            const int pressesBefore = plays("menuPress");
            if (bySpace) {
                runtime().keyDown(32);
                runtime().keyUp(32);
            } else {
                press(c.won ? next : retry, rt::MouseEvent::MOUSE_DOWN);
            }
            EXPECT_EQ(plays("menuPress") - pressesBefore, bySpace ? 0 : 1);
            EXPECT_EQ(run->reInits, c.reInits);
            EXPECT_EQ(run->disposes, c.disposes);
            // The test still holds a pointer to the screen, so its release is seen from its own
            // state and its missing art, not from the object being gone.
            EXPECT_TRUE(screen->released()) << "hidden and freed";
            EXPECT_EQ(screen->mc(), nullptr);
            // The next screen is on top of the UI container.
            const auto& ui = *manager->uiContainer();
            ASSERT_GT(ui.numChildren(), 0);
            auto top = ui.getChildAt(ui.numChildren() - 1);
            if (c.disposes) {
                auto over =
                    std::dynamic_pointer_cast<tonvex::OnePGameOver>(manager->currentScreen());
                ASSERT_TRUE(over);
                EXPECT_EQ(over->total(), 1234) << "the total shown goes on";
                // Only code 2, a win on the last level, counts as a completed run.
                EXPECT_EQ(over->complete(), c.code == 2);
                over->destroy();
            } else {
                EXPECT_EQ(top, manager->loadingMap()->mc());
                manager->reStartHandle();
            }
            // A second Space must change neither counter. If the old screen still listened to the
            // keyboard, the run would be set up or disposed twice.
            runtime().keyDown(32);
            EXPECT_EQ(run->reInits, c.reInits);
            EXPECT_EQ(run->disposes, c.disposes);
        }
    }
}

TEST_F(ResultScreens, TwoPlayerScreenShowsBothPlayersAndHandsTheTotalsOn) {
    GameModel::playerCount(2);
    GameModel::gameMode("kill");
    GameModel::difficulty("normal");
    GameModel::onePRobot(1);
    GameModel::towPRobot(4);
    points(0, 5, 60, 100, 165, 2000);
    points(1, 7, 0, 100, 107, 2300);
    std::vector<std::string> stageEvents;
    // Both event types are recorded by name in one list, so a single emptiness check covers them.
    for (const char* type : {"Hide_Control", "Show_Inter"}) {
        stage().addEventListener(
            type, rt::Listener::fromFunction([&](rt::Event& e) { stageEvents.push_back(e.type()); },
                                             type));
    }
    auto screen = result(4);
    ASSERT_TRUE(screen);
    // Each row holds pairs of field name and expected text, which is why the loop below moves on
    // by two.
    const char* values[][6] = {{"onePKill", "5", "onePTime", "60", "onePTotal", "2000"},
                               {"twoPKill", "7", "twoPDiffi", "100", "twoPTotal", "2300"}};
    for (const auto& row : values) {
        for (int i = 0; i < 6; i += 2) EXPECT_EQ(text(*screen, row[i]), row[i + 1]) << row[i];
    }
    EXPECT_EQ(screen->onePTotal(), 2000);
    EXPECT_EQ(screen->twoPTotal(), 2300);
    // The head frame is the robot number plus one, as robots count from 0 and frames from 1: robot
    // 1 shows frame 2 and robot 4 shows frame 5.
    EXPECT_EQ(clip(*screen, "p1head")->currentFrame(), 2);
    EXPECT_EQ(clip(*screen, "p2head")->currentFrame(), 5);
    EXPECT_EQ(clip(*screen, "modePic")->currentFrame(), 2);
    EXPECT_EQ(clip(*screen, "text_mode")->currentFrame(), 2);
    EXPECT_EQ(clip(*screen, "bonus_txt")->currentFrame(), 2);
    EXPECT_TRUE(stageEvents.empty()) << "only the one-player screen sends them";
    // Code 4 is a loss that ends the run, so the restart button leads to the game-over screen here
    // and not to another try.
    press(clip(*screen, "restartBtn"), rt::MouseEvent::MOUSE_DOWN);
    auto over = std::dynamic_pointer_cast<tonvex::TwoPGameOver>(manager->currentScreen());
    ASSERT_TRUE(over);
    EXPECT_EQ(over->onePTotal(), 2000);
    EXPECT_EQ(over->twoPTotal(), 2300);
    ASSERT_FALSE(portal->submittedScores().empty());
    // The last score submitted is 2300, the higher of the two totals, 2000 and 2300.
    EXPECT_EQ(portal->submittedScores().back(), 2300);
}

// Clothes unlock by the run total so far, once per robot; the flags last across
// runs (they are written on every result screen) and belong to the robot, not
// to the player.
TEST_F(ResultScreens, UnlockThresholdsAcrossRuns) {
    // One call to the unlock check: the robot, the run total, and the clothes expected to be new
    // in that call.
    struct Step {
        int robot, total;
        std::vector<int> unlocked;
    };
    // Only newly unlocked clothes are returned. For robot 2, a total of 2499 gives nothing and
    // 2500 gives cloth 1; 9000 then adds 2 and 3, and the same total again adds nothing. Clothes 4
    // to 6 have come by 24000, and 30000 has no more to give.
    const Step steps[] = {
        {2, 2499, {}},
        {2, 2500, {1}},
        {2, 9000, {2, 3}},
        {2, 9000, {}},
        {4, 9000, {1, 2, 3}},  // another robot starts from
                               // nothing
        {2, 24000, {4, 5, 6}},
        {2, 30000, {}},
    };
    // Collects what each robot should own so far, since a single step lists only the new clothes.
    std::map<int, std::set<int>> unlocked;
    for (const Step& s : steps) {
        SCOPED_TRACE("robot " + std::to_string(s.robot) + " total " + std::to_string(s.total));
        auto data = AbstractScore::unlockCloth(s.robot, s.total);
        EXPECT_EQ(data.unlockedClothes1, s.unlocked);
        EXPECT_TRUE(data.unlockedClothes2.empty());
        unlocked[s.robot].insert(s.unlocked.begin(), s.unlocked.end());
        // Read back from the stored save, as the next program run would.
        tonvex::data::Cookie::instance().init();
        // Both robots are checked after each step, so a flag written for the wrong robot is caught
        // at the step that wrote it.
        for (int robot : {2, 4}) {
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(tonvex::data::Cookie::instance().isAvatarEnable(robot, k),
                          unlocked[robot].count(k) > 0)
                    << "robot " << robot << " cloth " << k;
            }
        }
    }
    // Two players on one screen: player 1 first for each cloth, each for their
    // own robot.
    auto both = AbstractScore::unlockCloth(0, 5500, 1, 2500);
    // Robots 0 and 1 were not used in the steps above, so both start with nothing: 5500 reaches
    // clothes 1 and 2, while 2500 reaches only cloth 1.
    EXPECT_EQ(both.unlockedClothes1, (std::vector<int>{1, 2}));
    EXPECT_EQ(both.unlockedClothes2, (std::vector<int>{1}));
    EXPECT_EQ(both.robot1Id, 0);
    EXPECT_EQ(both.robot2Id, 1);
}

// The tip screen opens over a result screen that unlocked something: on the tab
// of the player who got a new cloth, with that player's total; its animation
// starts when the opening ends.
TEST_F(ResultScreens, TipScreenOpensOnTheUnlockingPlayersTab) {
    GameModel::playerCount(2);
    GameModel::onePRobot(0);
    GameModel::towPRobot(3);
    GameModel::onePClothId(0);
    GameModel::twoPClothId(0);
    // Player 1's 1000 is below the 2500 needed for a first cloth, while player 2's 6000 is enough
    // for clothes 1 and 2. The screen must therefore open on tab 2 and not on the first tab.
    points(0, 0, 0, 0, 0, 1000);
    points(1, 0, 0, 0, 0, 6000);
    auto screen = result(1);
    auto tip = screen->tipScreen();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->selected(), 2);
    EXPECT_EQ(tip->data().unlockedClothes2, (std::vector<int>{1, 2}));
    EXPECT_EQ(tip->scoreText()->text(), "6000");
    ASSERT_TRUE(tip->animaPanel());
    EXPECT_TRUE(tip->animaPanel()->anima(1)->visible());
    EXPECT_TRUE(tip->animaPanel()->anima(2)->visible());
    // Cloth 3 needs more than 6000, so its animation stays hidden.
    EXPECT_FALSE(tip->animaPanel()->anima(3)->visible());
    EXPECT_EQ(plays("unlockclothes"), 0);
    // The sound is tied to the end of the opening, so it must be absent before these frames and
    // heard once after them. Two extra frames leave room for the last-frame action to run.
    runtime().stepFrames(art::UnlockArt::OPENING_FRAMES + 2);
    EXPECT_EQ(plays("unlockclothes"), 1);
    EXPECT_FALSE(tip->art()->isPlaying()) << "stops on its last frame";
    EXPECT_EQ(tip->art()->currentFrame(), tip->art()->totalFrames());
    EXPECT_TRUE(tip->animaPanel()->anima(1)->isPlaying());

    // Choosing a cloth for player 2, then switching to player 1, stores player
    // 2's cloth.
    tip->clothesPanel()->changeCloth(2);
    // Leaving a tab is what stores its cloth, so the choice made on tab 2 reaches GameModel with
    // this click, and only for player 2.
    press(tip->tab(1), rt::MouseEvent::CLICK);
    EXPECT_EQ(tip->selected(), 1);
    EXPECT_EQ(GameModel::twoPClothId(), 2);
    EXPECT_EQ(GameModel::onePClothId(), 0);
    EXPECT_EQ(tip->scoreText()->text(), "1000");
    // The clothes panel has changed over to player 1's robot, number 0.
    EXPECT_EQ(tip->clothesPanel()->robotId(), 0);
    // Player 1 unlocked nothing, yet the (empty) animation plays its sound.
    EXPECT_EQ(plays("unlockclothes"), 2);
    // Going back to tab 2 plays nothing more, so the count stays at 2: one for each player.
    press(tip->tab(2), rt::MouseEvent::CLICK);
    EXPECT_EQ(plays("unlockclothes"), 2) << "each player's animation once per tip screen";
    EXPECT_FALSE(tip->animaPanel());

    // Ok closes it and stores the shown cloth; the result screen stays.
    tip->clothesPanel()->changeCloth(1);
    // The ok button sits inside "containerMc", so it is looked up there and not directly in the
    // tip's art.
    press(std::dynamic_pointer_cast<rt::Sprite>(tip->art()->getChildByName("containerMc"))
              ->getChildByName("okBt"),
          rt::MouseEvent::CLICK);
    EXPECT_TRUE(tip->released());
    EXPECT_EQ(GameModel::twoPClothId(), 1);
    EXPECT_FALSE(screen->released());
    // The test still holds the tip, so being off the display list is checked through its art
    // having no parent.
    EXPECT_EQ(tip->art()->parent(), nullptr);
}

// Space goes on even with a tip screen open; the tip goes with the result art
// and stores no cloth. Its pending last-frame action and listeners go too:
// nothing runs on it later.
TEST_F(ResultScreens, SpaceLeavesWithTheTipScreenStoringNothing) {
    GameModel::onePRobot(5);
    GameModel::onePClothId(0);
    // A total of 3000 is past the 2500 for cloth 1, so a tip screen opens over this result.
    points(0, 0, 0, 0, 0, 3000);
    auto screen = result(1);
    // Held weakly so that the test does not keep the tip alive itself. Later either outcome is
    // accepted: the object is gone, or it is still held somewhere but released.
    std::weak_ptr<UnlockTipScreen> tip = screen->tipScreen();
    ASSERT_FALSE(tip.expired());
    // With one player there is no second tab to choose.
    EXPECT_EQ(tip.lock()->tab(2)->visible(), false);
    tip.lock()->clothesPanel()->changeCloth(1);
    runtime().keyDown(32);
    EXPECT_EQ(run->reInits, 1);
    // Cloth 1 was picked on the panel but not confirmed, so the stored cloth is still 0.
    EXPECT_EQ(GameModel::onePClothId(), 0);
    EXPECT_TRUE(tip.expired() || tip.lock()->released());
    // The count is taken right after leaving, then enough frames pass for the opening to have
    // ended. A leftover frame action would show up as one more sound.
    const int sounds = plays("unlockclothes");
    runtime().stepFrames(art::UnlockArt::OPENING_FRAMES + 2);
    EXPECT_EQ(plays("unlockclothes"), sounds);
}

// The dress-up button opens a tip screen with nothing new each time it is
// pressed.
TEST_F(ResultScreens, DressUpOpensAnEmptyTipScreenEachPress) {
    GameModel::onePRobot(1);
    // Code 3 with no points set unlocks nothing, so no tip opens by itself and the button press is
    // the only cause of the one seen below.
    auto screen = result(3);
    EXPECT_FALSE(screen->tipScreen());
    auto dress = clip(*screen, "dressUpBtn");
    press(dress, rt::MouseEvent::MOUSE_DOWN);
    auto first = screen->tipScreen();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->data().unlockedClothes1.empty());
    // The tip still needs to know whose clothes to show, so player 1's robot is passed on even
    // with nothing unlocked.
    EXPECT_EQ(first->data().robot1Id, 1);
    press(dress, rt::MouseEvent::MOUSE_DOWN);
    // The second press makes a fresh tip screen and does not hand back the open one. The first is
    // still held here, so the two pointers can be compared.
    EXPECT_NE(screen->tipScreen(), first);
    EXPECT_FALSE(first->released());
}

}  // namespace
