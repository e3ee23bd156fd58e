/*
 * Checks the start menu, the map-loading screen and the movie-loading screen one at a time. The
 * start menu is worked by mouse-down events sent straight to named clips in its art; the loading
 * screens are driven by stepping frames. The checks then read GameModel, the sound manager, the
 * play log or the display list. Settings and sound switches are held outside the screens, so some
 * tests destroy a menu and build a second one to see that a choice is still shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/ArtSymbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/net/SharedObject.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/LoadingMap.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UILoading.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameModel;
using tonvex::GameStart;
using tonvex::SoundManger;

class MenuScreens : public StartupFixture {
protected:
    // The base set-up comes first because the stage is used right after it. The tracks are pure
    // silence, 4410 samples at 44100 per second or a tenth of a second for the music, so a play
    // can be counted without being heard.
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        container = std::make_shared<rt::Sprite>();
        stage().addChild(container);
        sound = SoundManger::getInstance();
        rt::SoundLibrary::registerPcm("uiMusic", std::vector<std::int16_t>(4410, 0), 1, 44100);
        rt::SoundLibrary::registerPcm("loadingBomb", std::vector<std::int16_t>(441, 0), 1, 44100);
    }
    // A child of another type comes back as null, and callers use the result without a check, so
    // the name must be that of a movie clip in the screen's art.
    std::shared_ptr<rt::MovieClip> child(const AbstractUI& screen, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(screen.mc()->getChildByName(name));
    }
    // The event goes directly to the clip, so its place on the stage and whatever covers it play
    // no part.
    void press(const std::shared_ptr<rt::MovieClip>& clip) {
        clip->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, true));
    }
    // Adds one for each matching entry in the play log. The log covers what was played so far, so
    // a count that stays equal means nothing new was played.
    int plays(const std::string& name) {
        int n = 0;
        for (const auto& p : runtime().audio().plays()) n += p.name == name;
        return n;
    }
    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<SoundManger> sound;
};

TEST_F(MenuScreens, OpeningTheMenuResetsTheSettingsAndShowsTheVersion) {
    // Values other than the defaults go in first, so the reset can be seen: 15 levels become 5 and
    // "kill" becomes "arcade", while robot 4 must survive.
    GameModel::levels(15);
    GameModel::gameMode("kill");
    GameModel::onePRobot(4);
    auto menu = AbstractUI::make<GameStart>(container, sound);
    EXPECT_EQ(GameModel::levels(), 5);
    EXPECT_EQ(GameModel::gameMode(), "arcade");
    EXPECT_EQ(GameModel::onePRobot(), 4);  // robots are kept
    EXPECT_EQ(GameModel::quality(), std::optional<std::string>("high"));
    ASSERT_TRUE(menu->versionText());
    EXPECT_EQ(menu->versionText()->text(), "v.1.0.0");
    EXPECT_EQ(menu->versionText()->x(), 10);
    EXPECT_FALSE(menu->versionText()->selectable());
}

TEST_F(MenuScreens, QualityCyclesAndIsKeptForTheNextMenu) {
    auto menu = AbstractUI::make<GameStart>(container, sound);
    auto quality = child(*menu, "quality");
    // The cycle starts from "high", and the fourth press shows that it wraps round. The last
    // value, "medium", is what the next menu must pick up.
    const char* expected[] = {"medium", "low", "high", "medium"};
    for (const char* q : expected) {
        press(quality);
        EXPECT_EQ(GameModel::quality(), std::optional<std::string>(q));
        EXPECT_EQ(stage().quality(), q);
    }
    menu->destroy();
    auto again = AbstractUI::make<GameStart>(container, sound);
    // Frame 2 stands for "medium", the value left by the fourth press on the destroyed menu.
    EXPECT_EQ(child(*again, "quality")->currentFrame(), 2);
}

TEST_F(MenuScreens, SoundAndMusicTogglesSwitchTheManagerSilently) {
    auto menu = AbstractUI::make<GameStart>(container, sound);
    auto music = child(*menu, "music");
    auto effects = child(*menu, "sound");
    // Music has to be running before the first press, or there would be nothing for the toggle to
    // stop.
    sound->startUiMusic();
    press(music);
    EXPECT_EQ(music->currentFrame(), 2);
    EXPECT_FALSE(sound->musicSwitch());
    EXPECT_FALSE(sound->hasUiMusic());
    press(music);
    EXPECT_TRUE(sound->hasUiMusic());
    press(effects);
    EXPECT_FALSE(sound->soundSwitch());
    // The music button was pressed while effects were still on, so this zero is not just a result
    // of the effects switch being off.
    EXPECT_EQ(plays("menuTouch") + plays("menuPress"), 0);
    menu->destroy();
    // A later menu shows the switch as it was left.
    auto again = AbstractUI::make<GameStart>(container, sound);
    EXPECT_EQ(child(*again, "sound")->currentFrame(), 2);
}

TEST_F(MenuScreens, StartSendsItsFlowEventAndTheMenuLeaves) {
    auto menu = AbstractUI::make<GameStart>(container, sound);
    int heard = 0;
    // The listener sits on the container, not on the menu, because that is where screens send
    // their flow events.
    container->addEventListener(tonvex::UIEventConst::GAME_SETTING,
                                rt::Listener::fromFunction([&](rt::Event&) { ++heard; }));
    press(child(*menu, "startGame"));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(menu->released());
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(MenuScreens, MainScreenTextGoesOutOncePerRun) {
    framework::GoogleEvent::instance()->init("tonvex_4", container.get(), false);
    // Each menu is destroyed before the next is made. Three openings and one event show that the
    // sending is remembered beyond a single menu.
    for (int i = 0; i < 3; ++i) AbstractUI::make<GameStart>(container, sound)->destroy();
    EXPECT_EQ(eventCount("mainscreen viewed"), 1);
    EXPECT_EQ(eventCount("user logged in"), 0);
}

TEST_F(MenuScreens, MapLoadingShowsTheModeAndCuesOnlyWithEffectsOn) {
    GameModel::gameMode("kill");
    auto loading = AbstractUI::make<tonvex::LoadingMap>(container, sound);
    // All three clips pick their frame by game mode, and "kill" is frame 2 in each.
    for (const char* name : {"modeMc", "mode_dec", "modePaint"}) {
        EXPECT_EQ(child(*loading, name)->currentFrame(), 2) << name;
    }
    runtime().stepFrames(80);
    EXPECT_EQ(plays("loadingBomb"), 6);
    loading->destroy();
    sound->soundSwitch(false);
    loading = AbstractUI::make<tonvex::LoadingMap>(container, sound);
    runtime().stepFrames(80);
    // The total is still the 6 from the first pass, so the second 80 frames with effects off added
    // no cue.
    EXPECT_EQ(plays("loadingBomb"), 6);
    loading->destroy();
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(MenuScreens, MovieLoadingScreenReadsTheFlagAndFillsTheBar) {
    auto mainMc = std::make_shared<rt::Sprite>();
    stage().addChild(mainMc);
    struct Case {
        std::optional<nlohmann::json> saved;
        const char* sex;
    };
    // Nothing saved gives "boy", a saved string is taken as it is, and the number 7, which is not
    // a string, falls back to "boy".
    for (const Case& c : {Case{std::nullopt, "boy"}, Case{nlohmann::json("girl"), "girl"},
                          Case{nlohmann::json(7), "boy"}}) {
        auto so = rt::SharedObject::getLocal("tonvex_4");
        // Clearing first keeps the value of the previous case out of this one, which matters for a
        // case that saves nothing.
        so->clear();
        if (c.saved) so->data()["sex"] = *c.saved;
        auto loading = std::make_shared<tonvex::UILoading>(mainMc);
        // Checked before any frame runs, so the flag must already be read when the screen is
        // constructed.
        EXPECT_EQ(tonvex::TonvexConst::SEX, c.sex);
        runtime().stepFrame();
        auto bar = std::dynamic_pointer_cast<rt::MovieClip>(
            loading->art()->getChildByName("processBarMc"));
        EXPECT_EQ(bar->currentFrame(), 100);
        loading->destroy();
        EXPECT_EQ(mainMc->numChildren(), 0);
    }
}

}  // namespace
