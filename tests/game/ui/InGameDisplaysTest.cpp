/*
 * Builds the in-game panel, the pause screen and the start and end animations on a live stage,
 * then checks frames, texts, events and lifetimes. The fixture supplies one container, a sound
 * manager, a game with its engine and a host for the animations, and it logs control and pause
 * events in a shared list. A test picks its settings first and builds the panel after them,
 * because the panel is expected to show the mode and the players as soon as it exists. Input then
 * comes from dispatched mouse events, key presses or the panel's per-slot callbacks, and time
 * passes only through stepped frames. The last test writes pictures for viewing and compares no
 * pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameBeginCartoon.h"
#include "tonvex/gameengine/GameEndCartoon.h"
#include "tonvex/ui/GameInterFace.h"
#include "tonvex/ui/PauseHelp.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameCartoon;
using tonvex::GameInterFace;
using tonvex::GameModel;
using tonvex::PauseHelp;

// The run's side of an animation: the container and the slot.
struct Host : GameCartoon::Host {
    // The animations put their clip in here, so its child count tells whether a clip has been
    // taken down.
    rt::SpritePtr container;
    // An owning reference. Once a test drops its own pointer, clearing this slot can end the
    // animation's life, even in the middle of its handler.
    std::shared_ptr<tonvex::IGameCartoon> held;
    rt::SpritePtr cartoonContainer() const override { return container; }
    std::shared_ptr<tonvex::IGameCartoon> endCartoon() const override { return held; }
    // Start lights enter the slot through make() itself, while the tests assign an end animation
    // to the slot by hand.
    void endCartoon(std::shared_ptr<tonvex::IGameCartoon> c) override { held = std::move(c); }
};

// Shared set-up for the displays. The symbols are registered and the static stage pointer is set
// before any screen is made, and the container is already on the stage, so what a test builds is
// live at once.
class InGameDisplays : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        tonvex::TonvexConst::STAGE = runtime().stagePtr();
        container = std::make_shared<rt::Sprite>();
        stage().addChild(container);
        sound = std::make_shared<tonvex::SoundManger>();
        game = std::make_shared<tonvex::Game>();
        game->gameEngine = std::make_shared<tonvex::GameEngine>();
        host = std::make_shared<Host>();
        host->container = container;
        // Each listener copies the pointer `type`, which refers to a string literal and so
        // outlives the loop. Control events are heard on the stage, the pause request below on the
        // container, and both go into one list so that tests can check their order.
        for (const char* type : {"Show_Control", "Hide_Control"}) {
            stage().addEventListener(type, rt::Listener::fromFunction([this, type](rt::Event&) {
                                         heard.push_back(type);
                                     }));
        }
        for (const char* type : {tonvex::UIEventConst::PAUSE}) {
            container->addEventListener(type, rt::Listener::fromFunction([this, type](rt::Event&) {
                                            heard.push_back(type);
                                        }));
        }
        GameModel::init();
        // 441 mono samples at 44100 per second are 10 ms of silence, enough for a button press to
        // be logged as a play under this name.
        rt::SoundLibrary::registerPcm("menuPress", std::vector<std::int16_t>(441, 0), 1, 44100);
    }
    void TearDown() override {
        // The stage pointer is static and would carry over into the next test, so it is let go
        // before the runtime is torn down.
        tonvex::TonvexConst::STAGE.reset();
        StartupFixture::TearDown();
    }

    // Call this before panel(). The robots 0 to 3 are handed out in slot order, whatever the
    // number of players and enemies.
    void settings(const std::string& mode, int players, int enemies) {
        GameModel::gameMode(mode);
        GameModel::playerCount(players);
        GameModel::enemiesNum(enemies);
        GameModel::onePRobot(0);
        GameModel::towPRobot(1);
        GameModel::threePRobot(2);
        GameModel::fourPRobot(3);
    }
    // The game goes in as a weak pointer, so the fixture's own reference is what keeps it and its
    // engine alive while the panel is used.
    std::shared_ptr<GameInterFace> panel() {
        return AbstractUI::make<GameInterFace>(container, std::weak_ptr<tonvex::Game>(game), sound);
    }
    static void press(const std::shared_ptr<rt::DisplayObject>& target,
                      const char* type = rt::MouseEvent::MOUSE_DOWN) {
        target->dispatchEvent(std::make_shared<rt::MouseEvent>(type, true));
    }
    // Gives null when the child is missing or is not a movie clip.
    std::shared_ptr<rt::MovieClip> pauseChild(const PauseHelp& screen, const char* name) {
        return std::dynamic_pointer_cast<rt::MovieClip>(screen.mc()->getChildByName(name));
    }
    // Counts over the whole play log of the runtime, so earlier presses in the same test are
    // included. The comparison adds 1 for a match and 0 otherwise.
    int plays(const std::string& name) {
        int n = 0;
        for (const auto& p : runtime().audio().plays()) n += p.name == name;
        return n;
    }
    // A clip symbol of `frames` empty frames.
    static void registerClip(const std::string& name, int frames) {
        // The lambda holds the timeline by shared pointer, so it outlives this call and is shared
        // by the clips made from the symbol.
        auto t = std::make_shared<rt::Timeline>(frames);
        rt::Library::registerSymbol(name, [t] { return std::make_shared<rt::MovieClip>(t); });
    }
    // Draws the stage as it stands, without stepping a frame, over opaque black at 700 by 510, the
    // size of the panel's own frame bitmap.
    void writePng(const std::string& file) {
        rt::Renderer renderer;
        auto image = renderer.renderImage(stage(), 700, 510, rt::Matrix{}, 0xFF000000);
        image->writePNG(outputPath(file).string());
    }

    std::shared_ptr<rt::Sprite> container;
    std::shared_ptr<tonvex::SoundManger> sound;
    std::shared_ptr<tonvex::Game> game;
    std::shared_ptr<Host> host;
    std::vector<std::string> heard;
};

// Portrait frame 2 stands for player 1, 3 for player 2, 1 for an enemy and 4 for a slot nobody
// uses. The slots in play are players plus enemies, which is `movedSlots`: arcade with 1 and 1
// gives 2, so slots 2 and 3 show frame 4. The face frame follows the mode, and only painting has a
// different one for each slot.
TEST_F(InGameDisplays, SlotsFollowThePlayersAndTheMode) {
    struct Case {
        const char* mode;
        int players, enemies;
        std::array<int, 4> portraits;
        std::array<int, 4> faces;
        const char* suffix;
        int movedSlots;
    };
    const Case cases[] = {
        {"arcade", 1, 1, {2, 1, 4, 4}, {8, 8, 8, 8}, "", 2},
        {"kill", 2, 2, {2, 3, 1, 1}, {1, 1, 1, 1}, "/10", 4},
        {"collect", 1, 3, {2, 1, 1, 1}, {9, 9, 9, 9}, "/10", 4},
        {"painting", 1, 2, {2, 1, 1, 4}, {2, 3, 4, 5}, "/50", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        settings(c.mode, c.players, c.enemies);
        GameModel::levels(7);
        // Emptied just before the panel is built, so the single Show_Control expected below comes
        // from the construction.
        heard.clear();
        auto ui = panel();
        EXPECT_EQ(container->getChildAt(0), ui->mc());
        EXPECT_EQ(ui->levelText()->text(), "1");
        EXPECT_EQ(ui->totalText()->text(), "7");
        EXPECT_EQ(ui->countSuffix(), c.suffix);
        EXPECT_EQ(heard, std::vector<std::string>{"Show_Control"});
        for (int i = 0; i < 4; ++i) {
            const auto& s = ui->slot(i);
            EXPECT_TRUE(s.panel->visible());
            EXPECT_EQ(ui->uiArr()[i]->currentFrame(), c.portraits[i]) << "slot " << i;
            EXPECT_EQ(s.faceMc->currentFrame(), c.faces[i]) << "slot " << i;
            EXPECT_EQ(s.scoreTf->text(), "--");
            EXPECT_EQ(s.lifeTf->text(), "--");
            // Only slots in play have their position checked; in the painting case that leaves out
            // slot 3.
            if (i < c.movedSlots) {
                EXPECT_EQ(s.panel->y(), tonvex::TonvexConst::INTERFACE_Y[i]);
                EXPECT_EQ(s.portrait->y(), tonvex::TonvexConst::ROBOT_UI_Y[i]);
            }
        }
        for (int n = 4; n < 6; ++n)
            EXPECT_FALSE(ui->mc()->getChildByName("interfaceMc" + std::to_string(n))->visible());
        // Takes this panel out of the container, so that child 0 in the next round is the new
        // panel.
        ui->destroy();
    }
}

// Kill and painting add their target to the score, while arcade shows the bare number. In race
// mode the raw values 5, 9 and 13 show as 1, 2 and 3, but 4 and 14 both show 0, so a larger value
// does not always give a larger number.
TEST_F(InGameDisplays, CountsShowTheModesSuffixAndRaceMapping) {
    struct Case {
        const char* mode;
        int value;
        const char* shown;
    };
    const Case cases[] = {{"kill", 7, "7/10"}, {"arcade", 110, "110"}, {"painting", 50, "50/50"},
                          {"speed", 9, "2"},   {"speed", 4, "0"},      {"speed", 13, "3"},
                          {"speed", 14, "0"},  {"speed", 5, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.value));
        settings(c.mode, 1, 3);
        auto ui = panel();
        ui->scoreDataChange()[2](c.value);
        EXPECT_EQ(ui->slot(2).scoreTf->text(), c.shown);
        ui->destroy();
    }
    // Each kind of count has its own callback list, indexed by slot. Writing to slot 1 must leave
    // slot 0 at its placeholder.
    settings("arcade", 2, 2);
    auto ui = panel();
    ui->lifeDataChange()[1](3);
    ui->bombDataChange()[1](2);
    ui->powerDataChange()[1](5);
    ui->speedDataChange()[1](2);
    EXPECT_EQ(ui->slot(1).lifeTf->text(), "3");
    EXPECT_EQ(ui->slot(1).bombTf->text(), "2");
    EXPECT_EQ(ui->slot(1).powerTf->text(), "5");
    EXPECT_EQ(ui->slot(1).speedTf->text(), "2");
    EXPECT_EQ(ui->slot(0).lifeTf->text(), "--");
    ui->currentLevel(4);
    ui->time("179");
    EXPECT_EQ(ui->levelText()->text(), "4");
    EXPECT_EQ(ui->timeText()->text(), "179");
}

TEST_F(InGameDisplays, CountsFlashInTheTweenListAndGoBackToTheirColour) {
    settings("kill", 1, 3);
    auto ui = panel();
    auto& engine = *game->gameEngine;
    // Adding, looking up and removing each fetch the handler anew, so setTextCol() has to give an
    // equal handler for a slot every time, and a different one for another slot.
    engine.addTweenHandler(ui->setTextCol()[1]);
    EXPECT_TRUE(engine.hasTweenEngine(ui->setTextCol()[1]));
    EXPECT_FALSE(engine.hasTweenEngine(ui->setTextCol()[2]));
    engine.start();
    std::vector<int> changedAt;
    // The starting colour is allowed to stay until the first switch; after that only the two flash
    // colours may appear.
    std::uint32_t last = ui->slot(1).scoreTf->textColor();
    for (int i = 0; i < 16; ++i) {
        runtime().stepFrame();
        const std::uint32_t now = ui->slot(1).scoreTf->textColor();
        if (now != last) changedAt.push_back(i);
        EXPECT_TRUE(now == last || now == GameInterFace::FLASH_RED ||
                    now == GameInterFace::FLASH_WHITE);
        last = now;
    }
    // Every fourth frame the count switches between red and white.
    ASSERT_GE(changedAt.size(), 3u);
    // Sixteen frames at one switch in four leave room for at least three changes even if the first
    // comes as late as index 4: 4, 8 and 12. The gaps are compared and not the indexes, so the
    // phase is free.
    for (std::size_t i = 1; i < changedAt.size(); ++i)
        EXPECT_EQ(changedAt[i] - changedAt[i - 1], 4);
    EXPECT_NE(ui->slot(0).scoreTf->textColor(), GameInterFace::FLASH_RED);
    // Taking the handler out stops the flashing but the last flash colour may remain, so the
    // default is set by a separate call. It comes second, since a handler still in the list could
    // colour the text again.
    engine.removeTweenHandler(ui->setTextCol()[1]);
    ui->defaultTextCol()[1]();
    EXPECT_EQ(ui->slot(1).scoreTf->textColor(), GameInterFace::DEFAULT_COLOR);
    engine.dispose();
}

TEST_F(InGameDisplays, TimeFlashesFromTheFirstCountdownOnly) {
    settings("arcade", 1, 3);
    auto ui = panel();
    // The repeated countdown and the over event must not upset the flashing: red still has to
    // appear, and white exactly four frames later.
    ui->dispatchEvent(GameInterFace::TIME_COUNT_DOWN);
    ui->dispatchEvent(GameInterFace::TIME_COUNT_DOWN);
    ui->dispatchEvent(GameInterFace::OVER_TIME_COUNT_DOWN);
    game->gameEngine->start();
    // Waits up to 8 frames for the first red, so the test does not depend on where in the
    // four-frame rhythm the flash begins.
    for (int i = 0; i < 8 && ui->timeText()->textColor() != GameInterFace::FLASH_RED; ++i)
        runtime().stepFrame();
    EXPECT_EQ(ui->timeText()->textColor(), GameInterFace::FLASH_RED);
    runtime().stepFrames(4);
    EXPECT_EQ(ui->timeText()->textColor(), GameInterFace::FLASH_WHITE);
    // The panel going first leaves the scheduler's entry harmless.
    ui->destroy();
    // Drops the test's last reference while the engine still runs, and the frames stepped next
    // would reach a handler left in its list.
    ui.reset();
    runtime().stepFrames(8);
    game->gameEngine->dispose();
}

TEST_F(InGameDisplays, PauseButtonHidesTheControlsThenPauses) {
    settings("arcade", 1, 1);
    auto ui = panel();
    heard.clear();
    press(ui->pauseButton());
    // The order matters here: the controls are hidden before the run hears the pause request.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hide_Control", tonvex::UIEventConst::PAUSE}));
    EXPECT_EQ(plays("menuPress"), 1);
    ui->destroy();
    // A second destroy() has to do nothing, and a press on the button afterwards must reach no
    // listener.
    ui->destroy();
    heard.clear();
    press(ui->pauseButton());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(container->numChildren(), 0);
    // Writes after the take-down land nowhere.
    ui->scoreDataChange()[0](3);
    ui->setTextCol()[0]();

    // Race: only clicks pause, from the start lights' end until the level is decided.
    settings("speed", 1, 1);
    auto race = panel();
    heard.clear();
    press(race->pauseButton());
    press(race->pauseButton(), rt::MouseEvent::CLICK);
    EXPECT_TRUE(heard.empty());
    race->pauseSet();
    press(race->pauseButton(), rt::MouseEvent::CLICK);
    // One pause leaves two entries, as in the arcade half above. The count staying at 2 after
    // disablePauseButton() shows that the last click was ignored.
    EXPECT_EQ(heard.size(), 2u);
    race->disablePauseButton();
    press(race->pauseButton(), rt::MouseEvent::CLICK);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(InGameDisplays, TheRunReachesThePanelThroughItsInterface) {
    settings("arcade", 1, 3);
    GameInterFace::registerClass();
    auto made =
        rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, std::shared_ptr<tonvex::Game>,
                                  std::shared_ptr<tonvex::SoundManger>>(
            tonvex::IGameInterFace::GAME_INTERFACE, container, game, sound);
    // Both casts share ownership of one object, so calls made through the run's interface can be
    // checked on the concrete panel.
    auto run = std::dynamic_pointer_cast<tonvex::IGameInterFace>(made);
    auto ui = std::dynamic_pointer_cast<GameInterFace>(made);
    ASSERT_TRUE(run && ui);
    // The pairs fit 1 + (velocity - 1.5) / 0.3. For 2.4 that is 1 + 0.9 / 0.3 = 4, and for 3.3 it
    // is 1 + 6 = 7.
    const std::pair<double, const char*> speeds[] = {
        {1.8, "2"}, {1.5, "1"}, {2.4, "4"}, {3.3, "7"}};
    for (auto [velocity, shown] : speeds) {
        run->speedData(0, velocity);
        EXPECT_EQ(ui->slot(0).speedTf->text(), shown) << velocity;
    }
    run->lifeData(3, 2);
    run->scoreData(3, 40);
    run->showOut(1);
    EXPECT_EQ(ui->slot(3).lifeTf->text(), "2");
    EXPECT_EQ(ui->slot(3).scoreTf->text(), "40");
    // A player who is out gets portrait frame 4, the same one an unused slot shows.
    EXPECT_EQ(ui->uiArr()[1]->currentFrame(), 4);
    // A slot outside the four is ignored.
    run->lifeData(4, 1);
    run->showOut(-1);
    EXPECT_FALSE(run->setTextCol(9));
    // The scheduler finds an entry by its handler, so two calls for one slot must compare equal or
    // the flash could not be removed again.
    EXPECT_EQ(run->setTextCol(2), run->setTextCol(2));
    run->destroy();
    run->destroy();
    EXPECT_EQ(container->numChildren(), 0);
    // The registration is global, so it is undone here and not left for other tests.
    rt::ClassRegistry::unregisterClass(tonvex::IGameInterFace::GAME_INTERFACE);
}

TEST_F(InGameDisplays, PanelBakesTheFrameAndFreesItOnDestroy) {
    settings("arcade", 1, 3);
    auto ui = panel();
    auto frame = std::dynamic_pointer_cast<rt::Bitmap>(ui->mc()->getChildAt(0));
    ASSERT_TRUE(frame);
    // Holding the bitmap data separately lets the test ask after destroy() whether the pixels were
    // freed, even though a reference still exists.
    auto data = frame->bitmapData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->width(), 700);
    EXPECT_EQ(data->height(), 510);
    // The frame covers the sidebar and leaves the board's window clear.
    EXPECT_EQ(data->getPixel32(60, 250) >> 24, 0xFFu);
    EXPECT_EQ(data->getPixel32(400, 250) >> 24, 0u);
    ui->destroy();
    EXPECT_TRUE(data->disposed());
}

TEST_F(InGameDisplays, PauseScreenShowsAndChangesTheSwitches) {
    // No stored quality and a stage on "low" make the two differ. Opening the screen stores "high"
    // and shows frame 1 but leaves the stage alone; only a press brings both into line.
    GameModel::quality(std::nullopt);
    stage().setQuality("low");
    sound->musicSwitch(false);
    auto pause = AbstractUI::make<PauseHelp>(container, sound);
    EXPECT_EQ(GameModel::quality(), std::optional<std::string>("high"));
    EXPECT_EQ(pauseChild(*pause, "quality")->currentFrame(), 1);
    EXPECT_EQ(stage().quality(), "low");
    EXPECT_EQ(pauseChild(*pause, "music")->currentFrame(), 2);
    EXPECT_EQ(pauseChild(*pause, "sound")->currentFrame(), 1);
    // The button goes round from high to medium, low and back to high, writing the model and the
    // stage on each press.
    for (const char* q : {"medium", "low", "high"}) {
        press(pauseChild(*pause, "quality"));
        EXPECT_EQ(GameModel::quality(), std::optional<std::string>(q));
        EXPECT_EQ(stage().quality(), q);
    }
    press(pauseChild(*pause, "music"));
    press(pauseChild(*pause, "sound"));
    EXPECT_TRUE(sound->musicSwitch());
    EXPECT_FALSE(sound->soundSwitch());
    pause->destroy();
    // The switches outlive the screen.
    auto again = AbstractUI::make<PauseHelp>(container, sound);
    EXPECT_EQ(pauseChild(*again, "sound")->currentFrame(), 2);
    EXPECT_EQ(pauseChild(*again, "music")->currentFrame(), 1);
}

TEST_F(InGameDisplays, PauseScreenResumesOnSpaceOrButtonAndLeavesOnce) {
    struct Case {
        const char* how;
        const char* expected;
    };
    for (const Case c :
         {Case{"space", "resume"}, Case{"resume", "resume"}, Case{"mainMenu", "main_menu"}}) {
        SCOPED_TRACE(c.how);
        auto pause = AbstractUI::make<PauseHelp>(container, sound);
        // Watches without owning, so the test can tell whether the screen is really gone once its
        // last owner lets go.
        std::weak_ptr<PauseHelp> watch = pause;
        std::vector<std::string> order;
        // Cleared after the screen is built, so a Show_Control found later belongs to the resume
        // request.
        heard.clear();
        // The run's way: it destroys the screen and drops it while hearing the request.
        auto onRequest = [&](rt::Event& e) {
            order.push_back(e.type());
            pause->destroy();
            pause.reset();
        };
        pause->addEventListener(tonvex::UIEventConst::RESUME,
                                rt::Listener::fromFunction(onRequest));
        pause->addEventListener(tonvex::UIEventConst::MAINMENU,
                                rt::Listener::fromFunction(onRequest));
        // A key other than Space must not resume.
        runtime().keyDown('A');
        runtime().keyUp('A');
        EXPECT_TRUE(order.empty());
        if (std::string(c.how) == "space") {
            runtime().keyDown(PauseHelp::SPACE);
            runtime().keyUp(PauseHelp::SPACE);
        } else {
            press(pauseChild(*pause, c.how));
        }
        EXPECT_EQ(order, std::vector<std::string>{c.expected});
        if (std::string(c.expected) == "resume") {
            EXPECT_EQ(heard, std::vector<std::string>{"Show_Control"});
        }
        EXPECT_TRUE(watch.expired());
        EXPECT_EQ(container->numChildren(), 0);
        // Another Space after the take-down must add no request, which shows that the screen no
        // longer listens to the keyboard.
        runtime().keyDown(PauseHelp::SPACE);
        runtime().keyUp(PauseHelp::SPACE);
        EXPECT_EQ(order.size(), 1u);
    }
}

TEST_F(InGameDisplays, EndAnimationRunsItsHandlerWhileStillHeld) {
    registerClip("__cartoon", 10);
    int calls = 0;
    bool heldDuringHandler = false;
    auto cartoon = tonvex::GameEndCartoon::make(host, "__cartoon", [&] {
        ++calls;
        heldDuringHandler = host->held != nullptr;
        // The level's take-down disposes and drops the animation from inside its own handler.
        host->held->dispose();
        host->held.reset();
    });
    host->held = cartoon;
    std::weak_ptr<GameCartoon> watch = cartoon;
    auto clip = cartoon->clip();
    // From here the host's slot is the owner the test relies on; the clip is kept apart so its
    // frame can still be read.
    cartoon.reset();
    ASSERT_EQ(container->numChildren(), 1);
    runtime().stepFrames(3);
    host->held->pause();
    const int at = clip->currentFrame();
    // Twenty frames are twice the clip's length, so a pause that did not hold would show as a
    // moved frame or a call of the handler.
    runtime().stepFrames(20);
    EXPECT_EQ(clip->currentFrame(), at);
    EXPECT_EQ(calls, 0);
    host->held->resume();
    // Again more frames than the clip has left, so a clip that looped would call the handler
    // twice.
    runtime().stepFrames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(heldDuringHandler);
    EXPECT_EQ(host->held, nullptr);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(container->numChildren(), 0);
}

TEST_F(InGameDisplays, SecondEndAnimationIsInertAndOneFrameEndsAtOnce) {
    registerClip("__one", 1);
    int first = 0, second = 0;
    // The handler only counts, so the empty slot found after the last frame was cleared by the
    // animation and not by the handler.
    host->held = tonvex::GameEndCartoon::make(host, "__one", [&] { ++first; });
    // The slot is already taken, so this one gets no clip, adds no child and does not call its
    // handler. Pause, resume and dispose must still be harmless on it.
    auto inert = tonvex::GameEndCartoon::make(host, "__one", [&] { ++second; });
    EXPECT_FALSE(inert->clip());
    EXPECT_EQ(container->numChildren(), 1);
    inert->pause();
    inert->resume();
    inert->dispose();
    runtime().stepFrame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(host->held, nullptr);
    runtime().stepFrames(3);
    EXPECT_EQ(first, 1);
}

TEST_F(InGameDisplays, StartLightsClearTheSlotBeforeStartingPlay) {
    registerClip("__lights", 90);
    // Starts as true so that a handler that is not called fails the check too. The order is the
    // reverse of the end animation's: the slot is emptied first and the handler runs after that.
    bool heldAtStart = true;
    auto lights = tonvex::GameBeginCartoon::make(host, "__lights",
                                                 [&] { heldAtStart = host->held != nullptr; });
    EXPECT_EQ(host->held, lights);
    EXPECT_EQ(lights->clip()->x(), tonvex::GameBeginCartoon::X);
    lights.reset();
    // Five frames more than the 90 of the clip, enough to pass its end.
    runtime().stepFrames(95);
    EXPECT_FALSE(heldAtStart);
    EXPECT_EQ(host->held, nullptr);
    EXPECT_EQ(container->numChildren(), 0);
}

// Pictures: the panel beside a board, the pause screen over it, the end animations' key frames.
TEST_F(InGameDisplays, Pictures) {
    settings("arcade", 1, 3);
    auto board = std::make_shared<rt::Sprite>();
    // The scale turns a 30-unit tile into 32 pixels. The first tile, at 183 and 40, lands at 183 *
    // 32 / 30 - 35 = 160.2 and 40 * 32 / 30 - 30, about 12.7.
    board->setScaleX(32.0 / 30);
    board->setScaleY(32.0 / 30);
    board->setX(-35);
    board->setY(-30);
    // Index 0 puts the board beneath the container, so the panel and the pause screen are drawn
    // over it.
    stage().addChildAt(board, 0);
    for (int row = 0; row < 15; ++row) {
        for (int col = 0; col < 17; ++col) {
            const double x = 183 + 30 * col, y = 40 + 30 * row;
            auto floor = std::make_shared<rt::Shape>();
            floor->graphics().beginFill((row + col) % 2 ? 0x7fb069 : 0x8cbf74);
            floor->graphics().drawRect(x, y, 30, 30);
            board->addChild(floor);
            // Walls are the border and each tile with an even row and an even column.
            const bool wall =
                row == 0 || col == 0 || row == 14 || col == 16 || (row % 2 == 0 && col % 2 == 0);
            // Boxes come from fixed arithmetic, so the picture is the same on every run. Row 3,
            // column 3 gives 21 + 9 = 30, which divides by 5, so a box stands there.
            const bool box = !wall && (row * 7 + col * 3) % 5 == 0 && row > 2 && row < 12;
            if ((wall || box) && rt::Library::has("_brick2")) {
                auto block = rt::Library::createAs<rt::MovieClip>("_brick2");
                block->gotoAndStop(wall ? 1 : 6);
                block->setX(x);
                block->setY(y);
                board->addChild(block);
            }
        }
    }
    // The robots stand in the four corner tiles just inside the border. A symbol missing from the
    // library is skipped.
    for (auto [col, row, name] : {std::tuple{1, 1, "_r0_Down"},
                                  {15, 1, "_r1_Down"},
                                  {1, 13, "_r2_Up"},
                                  {15, 13, "_r3_Up"}}) {
        if (!rt::Library::has(name)) continue;
        auto robot = rt::Library::create(name);
        robot->setX(183 + 30 * col);
        robot->setY(40 + 30 * row);
        board->addChild(robot);
    }
    auto ui = panel();
    ui->lifeDataChange()[0](3);
    ui->bombDataChange()[0](1);
    ui->powerDataChange()[0](2);
    ui->speedDataChange()[0](2);
    ui->scoreDataChange()[0](1250);
    for (int i = 1; i < 4; ++i) {
        ui->lifeDataChange()[i](1);
        ui->bombDataChange()[i](i);
        ui->powerDataChange()[i](1 + i);
        ui->speedDataChange()[i](2);
        ui->scoreDataChange()[i](300 * i);
    }
    ui->time("143");
    ui->currentLevel(2);
    writePng("ingame_panel.png");
    auto pause = AbstractUI::make<PauseHelp>(container, sound);
    writePng("ingame_pause.png");
    // Removed before the animations, so that their pictures show the panel without the pause
    // screen.
    pause->destroy();
    for (const char* name : {"winCartoon", "loseCartoon", "timeUpCartoon"}) {
        auto cartoon = tonvex::GameEndCartoon::make(host, name, [] {});
        host->held = cartoon;
        auto clip = cartoon->clip();
        ASSERT_TRUE(clip);
        const int total = clip->totalFrames();
        // Jumps the playhead without stepping the runtime. The last picture is two short of the
        // final frame, so the animation is not run to its end.
        for (int f : {4, 12, total - 2}) {
            clip->gotoAndStop(f);
            writePng(std::string("ingame_") + name + "_" + std::to_string(f) + ".png");
        }
        // The slot must be empty before the next round; with one still held, make() would return
        // an animation without a clip and the assertion above would fail.
        host->held->dispose();
        host->held.reset();
    }
}

}  // namespace
