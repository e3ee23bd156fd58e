#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/Library.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace {

using rt::ChildFactory;
using rt::Event;
using rt::MovieClip;
using rt::Sprite;
using rt::Stage;
using rt::Timeline;
using Action = rt::Timeline::FrameAction;

ChildFactory boxFactory() {
    return ChildFactory([] { return rttest::box(0, 0, 10, 10); });
}

std::shared_ptr<MovieClip> clipOf(int frames) {
    return std::make_shared<MovieClip>(Timeline(frames));
}

struct Clips : ::testing::Test, rttest::LoopFixture {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

TEST_F(Clips, NewClipPlaysFromFrameOneAndWraps) {
    auto clip = clipOf(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        stage->tick();
        frames.push_back(clip->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
}

TEST_F(Clips, GotoClampsNumbersAndFindsLabels) {
    Timeline t(10);
    t.label(4, "dead").label(8, "end");
    auto clip = std::make_shared<MovieClip>(t);
    struct Case {
        int to, shows;
    } cases[] = {{0, 1}, {-3, 1}, {5, 5}, {10, 10}, {99, 10}};
    for (auto c : cases) {
        clip->gotoAndStop(c.to);
        EXPECT_EQ(clip->currentFrame(), c.shows) << c.to;
    }
    clip->gotoAndPlay("dead");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentLabel(), "dead");
    clip->gotoAndStop(6);
    EXPECT_EQ(clip->currentLabel(), "dead");  // the nearest label before
    EXPECT_EQ(clip->currentFrameLabel(), "");
    try {
        clip->gotoAndStop("missing");
        FAIL() << "a missing label must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
    EXPECT_EQ(clip->currentFrame(), 6);
}

TEST_F(Clips, NextAndPrevFrameStopAndStayAtTheEnds) {
    auto clip = clipOf(3);
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->isPlaying());
    clip->nextFrame();
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->prevFrame();
    clip->prevFrame();
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
}

// Frame scripts run inside the goto, with the frame's children already there, also for a goto
// to the frame already shown; one script per frame, replaced or cleared.
TEST_F(Clips, FrameScriptsRunInsideGotosWithChildrenInPlace) {
    Timeline t(3);
    t.place(2, {"hand", boxFactory(), 1, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    std::vector<std::string> log;
    clip->addFrameScript(2, [&] { log.push_back(clip->getChildByName("hand") ? "2+hand" : "2"); });
    clip->addFrameScript(1, [&] { log.push_back("1"); });
    clip->gotoAndStop(2);
    EXPECT_EQ(log, (std::vector<std::string>{"2+hand"}));
    clip->gotoAndStop(2);  // the frame already shown: runs again
    EXPECT_EQ(log.size(), 2u);
    clip->addFrameScript(2, [&] { log.push_back("replaced"); });
    clip->gotoAndStop(2);
    EXPECT_EQ(log.back(), "replaced");
    clip->addFrameScript(2, nullptr);
    clip->gotoAndStop(2);
    EXPECT_EQ(log.size(), 3u);
    clip->gotoAndStop(1);
    EXPECT_EQ(log.back(), "1");
}

// A root that moves itself on from frame 1 through 2 to 3 inside one handler; each script runs
// in order and a script that moves its own clip ends the older entry.
TEST_F(Clips, NestedGotosRunScriptsInOrder) {
    auto clip = clipOf(3);
    std::vector<int> ran;
    clip->addFrameScript(2, [&] {
        ran.push_back(2);
        clip->gotoAndStop(3);
        ran.push_back(-2);
    });
    clip->addFrameScript(3, [&] { ran.push_back(3); });
    clip->gotoAndStop(2);
    EXPECT_EQ(ran, (std::vector<int>{2, 3, -2}));
    EXPECT_EQ(clip->currentFrame(), 3);
}

// A goto back to a frame whose entry is still running (a "stay here" written as a goto, two
// scripts sending the clip to each other's frames, an art hook replaying its own frame) shows
// the frame but does not run its actions and script again: no endless recursion.
TEST_F(Clips, GotoToAFrameWhoseEntryIsRunningDoesNotRunItAgain) {
    auto clip = clipOf(3);
    int runs1 = 0, runs2 = 0, runs3 = 0;
    clip->addFrameScript(2, [&] {
        ++runs2;
        clip->gotoAndStop(2);
    });
    clip->gotoAndStop(2);
    EXPECT_EQ(runs2, 1);
    EXPECT_EQ(clip->currentFrame(), 2);

    clip->addFrameScript(1, [&] {
        ++runs1;
        clip->gotoAndStop(3);
    });
    clip->addFrameScript(3, [&] {
        ++runs3;
        clip->gotoAndStop(1);
    });
    clip->gotoAndStop(1);
    EXPECT_EQ(runs1, 1);
    EXPECT_EQ(runs3, 1);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndStop(3);  // a fresh entry from outside runs again
    EXPECT_EQ(runs3, 2);

    Timeline t(3);
    int hooks = 0;
    t.action(2, Action::code([&](MovieClip& c) {
                 ++hooks;
                 c.gotoAndPlay(2);
             }));
    auto replaying = std::make_shared<MovieClip>(t);
    stage->tick();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(replaying->currentFrame(), 2);
    EXPECT_TRUE(replaying->isPlaying());
}

// A handler that moves the clip on while the timeline is still placing a frame's children (a
// placed component reacting to being added): the older frame's remaining children must not be
// placed into the newer frame.
TEST_F(Clips, GotoFromAnAddedHandlerDuringChildPlacementWins) {
    std::shared_ptr<MovieClip> clip;
    auto jumper = ChildFactory([&] {
        auto b = rttest::box(0, 0, 5, 5);
        b->addEventListener(Event::ADDED,
                            rt::Listener::fromFunction([&](Event&) { clip->gotoAndStop(3); }));
        return b;
    });
    Timeline t(3);
    t.place(2, {"a", jumper, 1, {}, {}});
    t.place(2, {"b", boxFactory(), 2, {}, {}});
    t.place(3, {"c", boxFactory(), 1, {}, {}});
    clip = std::make_shared<MovieClip>(t);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->currentFrame(), 3);
    ASSERT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->getChildAt(0)->name(), "c");
}

TEST_F(Clips, ScriptsRunWhenAPlayingClipAdvancesDuringATick) {
    auto clip = clipOf(3);
    std::vector<int> ran;
    for (int f = 1; f <= 3; ++f) clip->addFrameScript(f, [&ran, f] { ran.push_back(f); });
    stage->tick();
    stage->tick();
    stage->tick();
    // Frame 1's script was added while the clip stood there: it runs first, at the first tick.
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 1}));
}

// A script installed for the frame a stopped clip already shows (a root set up when it joins
// the stage) runs once at the next tick.
TEST_F(Clips, ScriptAddedForTheShownFrameRunsAtTheNextTick) {
    auto clip = clipOf(3);
    clip->stop();
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    stage->tick();
    EXPECT_EQ(runs, 1);
    stage->tick();
    EXPECT_EQ(runs, 1);
}

// A playing clip given scripts after it was made (a root class setting up its frames): the
// script for the frame it stands on runs at the next tick before the clip moves off that
// frame, and may stop it there.
TEST_F(Clips, ScriptForTheShownFrameOfAPlayingClipRunsBeforeItAdvances) {
    auto clip = clipOf(3);
    std::vector<int> ran;
    clip->addFrameScript(1, [&] { ran.push_back(1); });
    clip->addFrameScript(2, [&] { ran.push_back(2); });
    stage->tick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(clip->currentFrame(), 2);

    auto root = clipOf(3);
    root->addFrameScript(1, [&] { root->stop(); });
    stage->tick();
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
}

// stop() is not recursive, and a clip goes on playing and running its actions after it has
// removed itself from its parent.
TEST_F(Clips, StopIsNotRecursiveAndDetachedClipsKeepPlaying) {
    auto inner = clipOf(5);
    auto outer = clipOf(5);
    outer->addChild(inner);
    stage->addChild(outer);
    outer->stop();
    stage->tick();
    EXPECT_EQ(outer->currentFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 2);

    Timeline throwArt(25);
    throwArt.action(21, Action::removeFromParent());
    auto thrown = std::make_shared<MovieClip>(throwArt);
    bool blast = false;
    thrown->addFrameScript(24, [&] { blast = true; });
    stage->addChild(thrown);
    std::weak_ptr<MovieClip> watch = thrown;
    thrown.reset();  // only the stage holds it now
    for (int i = 0; i < 20; ++i) stage->tick();
    EXPECT_EQ(stage->numChildren(), 1);  // removed itself at frame 21
    EXPECT_TRUE(watch.expired());        // and nobody kept it
    EXPECT_FALSE(blast);

    auto kept = std::make_shared<MovieClip>(throwArt);
    kept->addFrameScript(24, [&] { blast = true; });
    stage->addChild(kept);
    for (int i = 0; i < 23; ++i) stage->tick();
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->currentFrame(), 24);
    EXPECT_TRUE(blast);
}

TEST_F(Clips, ClipMadeDuringATickAdvancesFromTheNextTick) {
    std::shared_ptr<MovieClip> made;
    auto maker = std::make_shared<Sprite>();
    maker->addEventListener(Event::ENTER_FRAME, rt::Listener::fromFunction([&](Event&) {
                                if (!made) made = clipOf(4);
                            }));
    stage->tick();
    EXPECT_EQ(made->currentFrame(), 1);
    stage->tick();
    EXPECT_EQ(made->currentFrame(), 2);
}

// Consecutive placements are one instance; the timeline removes a child when its span ends and
// makes a fresh one when it is placed again; children added by code stay.
TEST_F(Clips, TimelineChildrenPersistAcrossFramesAndCodeChildrenStay) {
    auto body = boxFactory();
    Timeline t(4);
    t.placeSpan(1, 2, {"body", body, 1, rt::Matrix::translation(5, 0), {}});
    t.place(2, {"body", body, 1, rt::Matrix::translation(9, 0), {}});  // duplicate key ignored
    t.place(4, {"body", body, 1, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    clip->stop();
    auto first = clip->getChildByName("body");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x(), 5);
    auto shield = std::make_shared<Sprite>();
    shield->setName("shield");
    clip->addChildAt(shield, 0);

    clip->nextFrame();
    EXPECT_EQ(clip->getChildByName("body"), first);
    EXPECT_EQ(first->x(), 5);  // the first placement of a key on a frame wins
    clip->nextFrame();
    EXPECT_EQ(clip->getChildByName("body"), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    clip->nextFrame();
    auto again = clip->getChildByName("body");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(clip->getChildByName("shield"), shield);
}

TEST_F(Clips, TimelineAppliesArtTransformsButKeepsCodeMovesOfStillArt) {
    Timeline t(3);
    auto hand = boxFactory();
    t.place(1, {"hand", hand, 1, rt::Matrix::translation(1, 1), {}});
    t.place(2, {"hand", hand, 1, rt::Matrix::translation(1, 1), {}});
    t.place(3, {"hand", hand, 1, rt::Matrix(2, 0, 0, 2, 7, 8), {}});
    auto clip = std::make_shared<MovieClip>(t);
    auto h = clip->getChildByName("hand");
    h->setX(50);
    clip->gotoAndStop(2);
    EXPECT_EQ(h->x(), 50);  // the art did not move it
    clip->gotoAndStop(3);
    EXPECT_EQ(h->x(), 7);
    EXPECT_EQ(h->y(), 8);
    EXPECT_EQ(h->scaleX(), 2);
}

TEST_F(Clips, TimelineChildTakenByCodeIsNoLongerManaged) {
    auto frame = boxFactory();
    Timeline t(3);
    t.placeSpan(1, 3, {"gameFrame", frame, 1, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    auto taken = clip->getChildByName("gameFrame");
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->addChild(taken);
    clip->gotoAndStop(2);
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->getChildByName("gameFrame"), nullptr);  // not re-made while its span lasts
    EXPECT_EQ(taken->parent(), elsewhere.get());
}

TEST_F(Clips, DepthOrdersTimelineChildren) {
    Timeline t(2);
    t.place(1, {"back", boxFactory(), 1, {}, {}});
    t.place(2, {"back", t.placements(1)[0].symbol, 1, {}, {}});
    t.place(1, {"front", boxFactory(), 5, {}, {}});
    t.place(2, {"middle", boxFactory(), 3, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    auto code = std::make_shared<Sprite>();
    code->setName("code");
    clip->addChild(code);
    clip->gotoAndStop(2);
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->getChildAt(0)->name(), "back");
    EXPECT_EQ(clip->getChildAt(1)->name(), "middle");
    EXPECT_EQ(clip->getChildAt(2)->name(), "code");
}

TEST_F(Clips, ArtActionsStopAndPlaySounds) {
    std::vector<std::string> sounds;
    Timeline::setSoundHook([&](const std::string& s) { sounds.push_back(s); });
    Timeline t(12);
    t.action(10, Action::playSound("fireworkExp")).action(12, Action::stop());
    auto clip = std::make_shared<MovieClip>(t);
    for (int i = 0; i < 15; ++i) stage->tick();
    EXPECT_EQ(sounds, (std::vector<std::string>{"fireworkExp"}));
    EXPECT_EQ(clip->currentFrame(), 12);
    EXPECT_FALSE(clip->isPlaying());
    Timeline::setSoundHook(nullptr);
}

// A class bound to an art symbol finds its frame-1 children in its constructor body.
struct BoundPanel : MovieClip {
    static Timeline art() {
        Timeline t(2);
        t.place(1, {"countryName", boxFactory(), 1, {}, {}});
        return t;
    }
    BoundPanel() : MovieClip(art()) {
        sawChild = getChildByName("countryName") != nullptr;
        addFrameScript(2, this, &BoundPanel::onFrame2);
        addFrameScript(2, this, &BoundPanel::onFrame2);  // the same method again: one script
    }
    void onFrame2() { ++frame2Runs; }
    bool sawChild = false;
    int frame2Runs = 0;
};

TEST_F(Clips, BoundClassSeesFrameOneChildrenInItsConstructor) {
    auto p = std::make_shared<BoundPanel>();
    EXPECT_TRUE(p->sawChild);
    p->gotoAndStop(2);
    EXPECT_EQ(p->frame2Runs, 1);
}

TEST_F(Clips, MissingSymbolInATimelineThrowsAtGotoAndIsLoggedDuringTicks) {
    Timeline t(2);
    t.place(2, {"ghost", "NoSuchSymbol", 1, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    clip->stop();
    EXPECT_THROW(clip->gotoAndStop(2), std::runtime_error);
    auto playing = std::make_shared<MovieClip>(t);
    auto other = clipOf(3);
    stage->tick();
    EXPECT_TRUE(logged("symbol not found: NoSuchSymbol"));
    EXPECT_EQ(other->currentFrame(), 2);  // the other clips still advanced
}

TEST_F(Clips, FrameScriptExceptionIsLoggedAndOtherClipsGoOn) {
    auto bad = clipOf(2);
    bad->addFrameScript(2, [] { throw std::runtime_error("broken script"); });
    auto good = clipOf(2);
    stage->tick();
    EXPECT_TRUE(logged("broken script"));
    EXPECT_EQ(good->currentFrame(), 2);
}

TEST_F(Clips, ScriptMayReleaseItsOwnClip) {
    auto holder = std::make_shared<Sprite>();
    stage->addChild(holder);
    auto clip = clipOf(3);
    holder->addChild(clip);
    std::weak_ptr<MovieClip> watch = clip;
    MovieClip* raw = clip.get();
    int after = 0;
    raw->addFrameScript(2, [&] {
        holder->removeChild(raw);  // the last owner lets go inside the clip's own script
        ++after;
    });
    clip.reset();
    stage->tick();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_FALSE(logged("Error"));
}

TEST_F(Clips, LibrarySymbolsByLinkageName) {
    rt::Library::registerSymbol("TestClipSymbol", [] { return clipOf(4); });
    auto a = rt::Library::createAs<MovieClip>("TestClipSymbol");
    auto b = rt::Library::createAs<MovieClip>("TestClipSymbol");
    EXPECT_NE(a, b);
    EXPECT_EQ(a->totalFrames(), 4);
    auto names = rt::Library::names();
    EXPECT_NE(std::find(names.begin(), names.end(), "TestClipSymbol"), names.end());
    try {
        rt::Library::create("NoSuchSymbol");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "symbol not found: NoSuchSymbol");
    }
    EXPECT_THROW(rt::Library::createAs<Stage>("TestClipSymbol"), std::runtime_error);
    rt::Library::unregisterSymbol("TestClipSymbol");
}

TEST_F(Clips, WidthFollowsTheCurrentFrame) {
    Timeline t(2);
    t.place(1, {"fire_Play", ChildFactory([] { return rttest::box(0, 0, 30, 10); }), 1, {}, {}});
    t.place(2, {"fire_Play", ChildFactory([] { return rttest::box(0, 0, 90, 10); }), 1, {}, {}});
    auto clip = std::make_shared<MovieClip>(t);
    EXPECT_EQ(clip->width(), 30);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->width(), 90);
}

}  // namespace

namespace {

// The movie is built in: the root reads as wholly loaded at once, and the completion comes on
// the loop's next turn (a listener installed later misses it and reads the counts instead).
TEST_F(Clips, MovieCountsAsLoadedFromTheStart) {
    auto root = clipOf(3);
    auto info = root->loaderInfo();
    int completes = 0;
    info->addEventListener(Event::COMPLETE,
                           rt::Listener::fromFunction([&](Event&) { ++completes; }));
    EXPECT_EQ(root->framesLoaded(), root->totalFrames());
    EXPECT_EQ(info->bytesLoaded(), info->bytesTotal());
    EXPECT_GT(info->bytesTotal(), 0);
    EXPECT_EQ(completes, 0);
    runFor(0);
    EXPECT_EQ(completes, 1);
    runFor(100);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(rttest::box(0, 0, 1, 1)->loaderInfo(), info);
}

}  // namespace

namespace {

// A host paused at frame rate 0 runs no tick, yet screens keep making and dropping clips: the
// table the tick walks must not keep an entry for every clip ever made.
TEST_F(Clips, TableOfClipsStaysBoundedWithoutTicks) {
    for (int i = 0; i < 10000; ++i) std::make_shared<rt::MovieClip>();
    EXPECT_LT(rt::MovieClip::trackedClipCount(), 1000u);
}

}  // namespace
