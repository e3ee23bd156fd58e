/*
 * Builds the end screens for one and two players on a running stage and checks their totals, art,
 * stage events, confetti and what reaches the portal. A test fills GameModel first, then build()
 * picks the form by player count and passes the end code, where 2 is a completed run and 1 a lost
 * one. The portal keeps its submissions for the whole test, so the cases in the table depend on
 * those before them. Confetti moves as the test steps the runtime's frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"
#include "tonvex/ui/FallSnow.h"
#include "tonvex/ui/OnePGameOver.h"
#include "tonvex/ui/TwoPGameOver.h"
#include "tonvex/ui/UIEventConst.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameModel;
using tonvex::OnePGameOver;
using tonvex::SoundManger;
using tonvex::TwoPGameOver;

class GameOverScreens : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        // 4410 zero samples at 44100 a second make a tenth of a second of silence, enough for
        // uiMusic to be found by name.
        rt::SoundLibrary::registerPcm("uiMusic", std::vector<std::int16_t>(4410, 0), 1, 44100);
        tonvex::TonvexConst::STAGE = runtime().stagePtr();
        container = std::make_shared<rt::Sprite>();
        stage().addChild(container);
        // Both types go into one list in order of arrival, so a test can check their sequence as
        // well as their presence.
        for (const char* type : {"Hide_Control", "Show_Inter"}) {
            stage().addEventListener(
                type, rt::Listener::fromFunction(
                          [this](rt::Event& e) { stageEvents.push_back(e.type()); }, type));
        }
        // The result is not used; the call makes sure the singleton exists before a screen is
        // built.
        framework::Award_HighScore::instance();
    }
    void TearDown() override {
        // STAGE is static and would carry this test's stage into the next one, so it is cleared
        // before the base class tears down.
        tonvex::TonvexConst::STAGE.reset();
        StartupFixture::TearDown();
    }
    // The second total is ignored for one player, and a count other than 1 gives the two-player
    // form. Note that code comes before the totals here but after them in make().
    std::shared_ptr<tonvex::AbstractGameOver> build(int players, int code, int one, int two) {
        const auto sound = SoundManger::getInstance();
        if (players == 1) return AbstractUI::make<OnePGameOver>(container, one, code, sound);
        return AbstractUI::make<TwoPGameOver>(container, one, two, code, sound);
    }
    std::string shown(const tonvex::AbstractUI& screen, const char* name) {
        auto field = std::dynamic_pointer_cast<rt::TextField>(screen.mc()->getChildByName(name));
        // A missing child or one of another type gives a readable marker, so the comparison fails
        // with a message instead of dereferencing null.
        return field ? field->text() : "<none>";
    }
    std::shared_ptr<rt::Sprite> container;
    std::vector<std::string> stageEvents;
};

// Which form, which totals, which stage events and what goes to the portal, by player count
// and end code. The completed run's last world was the cavern, which earns "award2".
TEST_F(GameOverScreens, FormTotalsAwardsAndScoreByRunEnd) {
    struct Case {
        int players, code, one, two;
        const char* art;
        bool confetti;
        double score;
    };
    // With two players the higher total is submitted: 300 and 900 give 900, and a tie of 700 gives
    // 700.
    const Case cases[] = {
        {1, 2, 5400, 0, "UI_CONGRATULATIONSONEP", true, 5400},
        {1, 1, 800, 0, "UI_GAMEOVERONEP", false, 800},
        {2, 2, 300, 900, "UI_CONGRATULATIONSTOWP", true, 900},
        {2, 1, 700, 700, "UI_GAMEOVERTOWP", false, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        GameModel::stages("Cavern");
        GameModel::difficulty("hard");
        // Robots count from 0 and head frames from 1, so robot 3 appears as frame 4 and robot 4 as
        // frame 5.
        GameModel::onePRobot(3);
        GameModel::towPRobot(4);
        // Without clearing, the events of the one-player rows would still be listed when the
        // two-player rows expect none.
        stageEvents.clear();
        const auto awardsBefore = portal->submittedAwards().size();
        auto screen = build(c.players, c.code, c.one, c.two);
        ASSERT_TRUE(screen->mc()->getChildByName("back"));
        EXPECT_EQ(static_cast<bool>(screen->snow()), c.confetti);
        if (c.players == 1) {
            EXPECT_EQ(shown(*screen, "score"), std::to_string(c.one));
            EXPECT_EQ(stageEvents, (std::vector<std::string>{"Hide_Control", "Show_Inter"}));
        } else {
            EXPECT_EQ(shown(*screen, "scoreOne"), std::to_string(c.one));
            EXPECT_EQ(shown(*screen, "scoreTwo"), std::to_string(c.two));
            EXPECT_TRUE(stageEvents.empty());
            auto p2 =
                std::dynamic_pointer_cast<rt::MovieClip>(screen->mc()->getChildByName("p2head"));
            ASSERT_TRUE(p2);
            EXPECT_EQ(p2->currentFrame(), 5);
        }
        auto p1 = std::dynamic_pointer_cast<rt::MovieClip>(screen->mc()->getChildByName("p1head"));
        ASSERT_TRUE(p1);
        EXPECT_EQ(p1->currentFrame(), 4);
        auto complete = std::dynamic_pointer_cast<rt::MovieClip>(
            screen->mc()->getChildByName("txt_gameComplete"));
        // The completion text exists just in the forms for completed runs; its frame 3 belongs to
        // the world set above.
        EXPECT_EQ(static_cast<bool>(complete), c.confetti);
        if (complete) {
            EXPECT_EQ(complete->currentFrame(), 3);
        }
        const auto awards = portal->submittedAwards().size() - awardsBefore;
        // The first row completes with no award submitted yet and expects one. The third row also
        // completes, but finds that award already there and expects no more.
        if (c.confetti && awardsBefore == 0) {
            EXPECT_EQ(awards, 1u);
            EXPECT_EQ(portal->submittedAwards().back(), "award2");
        } else {
            EXPECT_EQ(awards, 0u) << "awards go once, and only for a completed run";
        }
        // Stops the test here if nothing was submitted, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(portal->submittedScores().empty());
        EXPECT_EQ(portal->submittedScores().back(), c.score);
        screen->destroy();
    }
    // Each of the four rows submits one score, whether the run was completed or lost.
    EXPECT_EQ(portal->submittedScores().size(), 4u);
}

TEST_F(GameOverScreens, BackResetsTheSettingsAndOpensTheSettingsScreen) {
    // All three values differ from the ones expected after the reset, so a setting left untouched
    // would show.
    GameModel::levels(15);
    GameModel::gameMode("kill");
    GameModel::stages("Egypt");
    auto screen = build(1, 2, 100, 0);
    int heard = 0;
    // The model is checked inside the listener because the reset must be finished before the event
    // goes out; a handler that opens the settings would otherwise read the old values. The count
    // of heard events proves that these checks ran.
    container->addEventListener(tonvex::UIEventConst::GAME_SETTING,
                                rt::Listener::fromFunction([&](rt::Event&) {
                                    ++heard;
                                    EXPECT_EQ(GameModel::levels(), 5);
                                    EXPECT_EQ(GameModel::gameMode(), "arcade");
                                    EXPECT_EQ(GameModel::stages(), "random");
                                }));
    auto back = std::dynamic_pointer_cast<rt::MovieClip>(screen->mc()->getChildByName("back"));
    // Fetched before the press, since the screen is released by it and the flakes are still
    // counted afterwards.
    auto snow = screen->snow();
    back->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, true));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(screen->released());
    EXPECT_EQ(container->numChildren(), 0);
    // The confetti stopped with the screen: no further flakes.
    const auto flakes = snow->flakeCount();
    // At four flakes a second, two seconds would add eight if the confetti were still running.
    runtime().advanceTime(2000);
    runtime().stepFrames(3);
    EXPECT_EQ(snow->flakeCount(), flakes);
}

// Four flakes a second, each falling a pixel a frame until it leaves below the stage (or past
// its right edge), so the number alive levels off.
TEST_F(GameOverScreens, ConfettiRainsAndLevelsOff) {
    auto screen = build(2, 2, 10, 20);
    auto snow = screen->snow();
    ASSERT_TRUE(snow);
    // The last child is drawn on top, so the flakes fall in front of the art.
    EXPECT_EQ(screen->mc()->getChildAt(screen->mc()->numChildren() - 1), snow->layer());
    // Thirty frames are one second, which gives the first four flakes.
    runtime().stepFrames(30);
    EXPECT_EQ(snow->flakeCount(), 4u);
    const auto& layer = *snow->layer();
    for (int i = 0; i < layer.numChildren(); ++i) {
        const auto& flake = layer.getChildAt(i);
        EXPECT_GE(flake->y(), 0);
        // A flake starts at most 20 pixels down and falls one pixel in each of the 30 frames, so
        // 50 is the lowest it can be.
        EXPECT_LE(flake->y(), 20 + 30);
        EXPECT_NE(flake->colorTransform().color(), 0xffffffu);
    }
    // Forty more seconds create about 160 flakes, far above the upper limit below, so the test
    // passes just when old ones are removed.
    runtime().stepFrames(30 * 40);
    // The game-complete screen as the player sees it then, for a look at the confetti.
    EXPECT_TRUE(runtime().renderPng(outputPath("game_complete_confetti.png").string()));
    const auto alive = snow->flakeCount();
    EXPECT_GT(alive, 40u);
    // Falling about 510 pixels at 30 a second takes 17 seconds, or some 68 flakes alive at once.
    // The limit of 76 allows two seconds more, and flakes leaving at the right edge lower the
    // number.
    EXPECT_LT(alive, 4u * 19);
    for (int i = 0; i < layer.numChildren(); ++i) {
        const auto& flake = layer.getChildAt(i);
        EXPECT_LE(flake->y(), 510);
        EXPECT_LE(flake->x(), 700);
    }
    // Hidden and shown again, the confetti is back on top of the art.
    screen->display(false);
    screen->display(true);
    EXPECT_EQ(screen->mc()->getChildAt(screen->mc()->numChildren() - 1), snow->layer());
    screen->destroy();
}

}  // namespace
