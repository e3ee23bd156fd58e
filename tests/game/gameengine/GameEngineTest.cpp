#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/events/Broadcast.h"
#include "runtime/events/EventDispatcher.h"
#include "support/HeadlessFixture.h"
#include "tonvex/gameengine/GameEngine.h"

using namespace tonvex;
using Handler = GameEngine::Handler;

namespace {

// A registrant whose methods record their calls; each may run an extra action.
class Unit : public rt::Object {
public:
    Unit(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void a() { hit("a"); }
    void b() { hit("b"); }
    void ended() { hit("ended"); }
    std::function<void()> then;

private:
    void hit(const char* m) {
        log_.push_back(tag_ + m);
        if (then) then();
    }
    std::vector<std::string>& log_;
    std::string tag_;
};

class Scheduler : public ::testing::Test {
protected:
    std::shared_ptr<Unit> unit(const std::string& tag) { return std::make_shared<Unit>(log, tag); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) rt::Broadcast::send(rt::Event::ENTER_FRAME);
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    std::vector<std::string> log;
    std::shared_ptr<GameEngine> engine = std::make_shared<GameEngine>();
};

using Add = void (GameEngine::*)(const Handler&);
struct ListCase {
    const char* list;
    Add add;
    Add remove;
    int runsWhenAddedTwice;
};

}  // namespace

// Which lists refuse a second registration of the same function, and that removing an absent
// function changes nothing in any list.
TEST_F(Scheduler, DuplicateRulesAndAbsentRemovalPerList) {
    const ListCase cases[] = {
        {"sequence", &GameEngine::addSeqEngineHandler, &GameEngine::removeSeqEngineHandler, 1},
        {"bomb", &GameEngine::addBombHandler, &GameEngine::removeBombHandler, 2},
        {"blast", &GameEngine::addBlast, nullptr, 2},
        {"engine", &GameEngine::addEngineHandler, &GameEngine::removeEngine, 1},
        {"tween", &GameEngine::addTweenHandler, &GameEngine::removeTweenHandler, 1},
        {"brick", &GameEngine::addBrickExplosionHandler, &GameEngine::removeBrickExplosionHandler,
         2},
        {"dead", &GameEngine::addDeadHandler, &GameEngine::removeDeadHandler, 2},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.list);
        log.clear();
        engine = std::make_shared<GameEngine>();
        auto u = unit("u");
        auto stranger = unit("s");
        (engine.get()->*c.add)(Handler(u.get(), &Unit::a));
        (engine.get()->*c.add)(Handler(u.get(), &Unit::a));
        if (c.remove) {
            (engine.get()->*c.remove)(Handler(u.get(), &Unit::b));         // other method
            (engine.get()->*c.remove)(Handler(stranger.get(), &Unit::a));  // other object
        }
        engine->start();
        frames(5);  // the fifth frame is a tween frame
        EXPECT_EQ(count("ua"),
                  std::string(c.list) == "tween" ? c.runsWhenAddedTwice : 5 * c.runsWhenAddedTwice);
    }
    // The move list compares holders, not their content.
    log.clear();
    engine = std::make_shared<GameEngine>();
    auto u = unit("m");
    auto holder = std::make_shared<GameEngine::MoveHolder>();
    (*holder)[0] = Handler(u.get(), &Unit::a);
    auto twin = std::make_shared<GameEngine::MoveHolder>(*holder);
    engine->addMovHandler(holder);
    engine->addMovHandler(holder);
    engine->removeMoveHandler(twin);
    engine->start();
    frames(1);
    EXPECT_EQ(count("ma"), 1);
    (*holder)[0] = Handler(u.get(), &Unit::b);  // swapping the slot needs no new registration
    frames(1);
    EXPECT_EQ(count("mb"), 1);
}

TEST_F(Scheduler, SequenceRunsOneHandlerPerFrameInTurn) {
    engine->start();
    frames(2);  // no sequence handler: nothing, no failure
    auto x = unit("x"), y = unit("y"), z = unit("z");
    engine->addSeqEngineHandler(Handler(x.get(), &Unit::a));
    frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"xa", "xa"}));
    log.clear();
    engine->addSeqEngineHandler(Handler(y.get(), &Unit::a));
    engine->addSeqEngineHandler(Handler(z.get(), &Unit::a));
    EXPECT_EQ(engine->seqLength, 3);
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"xa", "ya", "za", "xa"}));
    engine->removeSeqEngineHandler(Handler(y.get(), &Unit::a));
    engine->removeSeqEngineHandler(Handler(y.get(), &Unit::a));
    EXPECT_EQ(engine->seqLength, 2);
}

// The tween step runs on running frames 5, 9, 13...; stopped frames do not count and the phase
// carries over a stop and start.
TEST_F(Scheduler, TweenPhase) {
    auto early = unit("e"), late = unit("l");
    engine->start();
    frames(2);
    engine->addTweenHandler(Handler(early.get(), &Unit::a));
    frames(2);
    EXPECT_EQ(count("ea"), 0);
    frames(1);  // 5th running frame
    EXPECT_EQ(count("ea"), 1);
    engine->addTweenHandler(Handler(late.get(), &Unit::a));
    frames(2);  // running frames 6, 7
    engine->stop();
    frames(10);
    EXPECT_EQ(count("ea"), 1);
    engine->start();
    frames(1);
    EXPECT_EQ(count("la"), 0);  // 8th running frame
    frames(1);                  // 9th
    EXPECT_EQ(count("la"), 1);
    EXPECT_EQ(count("ea"), 2);
}

TEST_F(Scheduler, StoppedSchedulerDoesNothing) {
    auto u = unit("u");
    engine->addEngineHandler(Handler(u.get(), &Unit::a));
    frames(3);  // made stopped
    EXPECT_TRUE(engine->pauseGame());
    engine->start();
    engine->stop();
    frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rt::Broadcast::subscriberCount(rt::Event::ENTER_FRAME), 0u);
}

// Live walk: an entry that removes itself makes the next one wait a frame; an entry appended
// during the walk runs in the same walk.
TEST_F(Scheduler, ListChangesDuringAWalk) {
    auto first = unit("1"), second = unit("2"), third = unit("3"), late = unit("L");
    first->then = [&] {
        if (count("1a") == 1) {
            engine->removeEngine(Handler(first.get(), &Unit::a));
            engine->addEngineHandler(Handler(late.get(), &Unit::a));
        }
    };
    engine->addEngineHandler(Handler(first.get(), &Unit::a));
    engine->addEngineHandler(Handler(second.get(), &Unit::a));
    engine->addEngineHandler(Handler(third.get(), &Unit::a));
    engine->start();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1a", "3a", "La"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"2a", "3a", "La"}));
}

// Disposing the scheduler from inside a walk: the walk under way finishes over its old list,
// later steps of the frame find empty lists, and dropping the last owner inside the frame is
// safe.
TEST_F(Scheduler, DisposeInsideAWalk) {
    auto deathA = unit("dA"), deathB = unit("dB");
    deathA->then = [&] { engine->dispose(); };
    engine->addDeadHandler(Handler(deathA.get(), &Unit::a));
    engine->addDeadHandler(Handler(deathB.get(), &Unit::a));
    engine->start();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"dAa", "dBa"}));
    frames(1);
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    engine = std::make_shared<GameEngine>();
    std::weak_ptr<GameEngine> watch = engine;
    auto bomb = unit("b"), brick = unit("k"), dead = unit("d");
    bomb->then = [&] {
        engine->dispose();
        engine.reset();  // the run drops its scheduler from inside the frame
    };
    watch.lock()->addBombHandler(Handler(bomb.get(), &Unit::a));
    watch.lock()->addBrickExplosionHandler(Handler(brick.get(), &Unit::a));
    watch.lock()->addDeadHandler(Handler(dead.get(), &Unit::a));
    watch.lock()->start();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ba"}));
    EXPECT_TRUE(watch.expired());
}

TEST_F(Scheduler, RemoveBlastHandlerTakesTheBombsEnd) {
    auto bomb = unit("b"), other = unit("o");
    engine->addBlast(Handler(bomb.get(), &Unit::ended));
    engine->addBlast(Handler(bomb.get(), &Unit::a));
    engine->addBlast(Handler(other.get(), &Unit::ended));
    engine->removeBlastHandler(bomb.get());
    engine->start();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ba", "oended"}));
}

// Each list's handlers run in the fixed order of a frame.
TEST_F(Scheduler, PassOrder) {
    auto holder = std::make_shared<GameEngine::MoveHolder>();
    auto seq = unit("seq"), bomb = unit("bomb"), blast = unit("blast"), eng = unit("engine"),
         mov = unit("move"), tween = unit("tween"), brick = unit("brick"), dead = unit("dead");
    (*holder)[0] = Handler(mov.get(), &Unit::a);
    engine->addDeadHandler(Handler(dead.get(), &Unit::a));
    engine->addBrickExplosionHandler(Handler(brick.get(), &Unit::a));
    engine->addTweenHandler(Handler(tween.get(), &Unit::a));
    engine->addMovHandler(holder);
    engine->addEngineHandler(Handler(eng.get(), &Unit::a));
    engine->addBlast(Handler(blast.get(), &Unit::a));
    engine->addBombHandler(Handler(bomb.get(), &Unit::a));
    engine->addSeqEngineHandler(Handler(seq.get(), &Unit::a));
    engine->start();
    frames(5);
    std::vector<std::string> fifth(log.end() - 8, log.end());
    EXPECT_EQ(fifth, (std::vector<std::string>{"seqa", "bomba", "blasta", "enginea", "movea",
                                               "tweena", "bricka", "deada"}));
}

namespace {
class SchedulerOnStage : public HeadlessFixture {};
}  // namespace

// Off the display list, a started scheduler runs on the stage's own frames and stops with it.
TEST_F(SchedulerOnStage, RunsOnTheStageFrames) {
    std::vector<std::string> log;
    auto engine = std::make_shared<GameEngine>();
    auto u = std::make_shared<Unit>(log, "u");
    engine->addEngineHandler(Handler(u.get(), &Unit::a));
    runtime().stepFrames(2);
    EXPECT_TRUE(log.empty());
    engine->start();
    runtime().stepFrames(3);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(engine->parent(), nullptr);
    engine->dispose();
    runtime().stepFrames(3);
    EXPECT_EQ(log.size(), 3u);
}
