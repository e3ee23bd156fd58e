#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "sim/Percentile.h"
#include "sim/SimInput.h"
#include "sim/SimRun.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/state/AbstractState.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/RobotState.h"

using namespace tonvex;

namespace {

// A busy arcade level as a player meets it: the Cavern layout with its boxes, one human robot
// on random keys (bombs among them) and three computer robots on hard, so bombs lie, blasts
// burn, boxes break and items appear. Only frames of play count: the level's build, its end
// animation and the rebuild of a retried level are stepped untimed. A level is started afresh
// after 30 s of play, before the board has emptied.
class BusyLevel {
public:
    BusyLevel() { restart(); }

    // Steps untimed to the next frame of play and returns the time of that frame's simulation
    // and, with `render`, its drawing.
    double frame(bool render) {
        for (;;) {
            if (run_->ended() || playFrames_ >= 900) restart();
            const bool playing = run_->game()->playStarted() && !run_->game()->gameOver;
            input_.apply(*run_, run_->frames() + 1);
            const auto t0 = std::chrono::steady_clock::now();
            run_->step();
            if (render) benchmark::DoNotOptimize(run_->draw().surface());
            const auto t = std::chrono::steady_clock::now() - t0;
            if (playing && !run_->game()->gameOver && !run_->ended()) {
                ++playFrames_;
                return std::chrono::duration<double>(t).count();
            }
        }
    }

    const SimRun& run() const { return *run_; }
    SimRun& run() { return *run_; }

private:
    void restart() {
        run_.reset();
        SimRun::Settings settings;
        settings.difficulty = "hard";
        settings.seed = ++seed_;
        run_ = std::make_unique<SimRun>(settings);
        input_ = SimInput::random(seed_);
        playFrames_ = 0;
    }

    std::unique_ptr<SimRun> run_;
    SimInput input_;
    unsigned seed_ = 0;
    int playFrames_ = 0;
};

void busyFrames(benchmark::State& state, bool render) {
    BusyLevel level;
    for (int i = 0; i < 60; ++i) level.frame(render);  // robots out of their corners
    std::vector<double> times;
    double redrawn = 0;
    for (auto _ : state) {
        const double t = level.frame(render);
        state.SetIterationTime(t);
        times.push_back(t * 1000);
        if (render) redrawn += level.run().runtime().frameRenderer()->stats().redrawn;
    }
    state.counters["median_ms"] = percentile(times, 0.5);
    state.counters["p99_ms"] = percentile(times, 0.99);
    if (render) {
        // The share of the stage drawn anew per frame; the rest is kept from the last one.
        const auto& stage = level.run().runtime().stage();
        state.counters["redrawn_share"] = redrawn / (static_cast<double>(times.size()) *
                                                     stage.stageWidth() * stage.stageHeight());
    }
    const auto& tally = level.run().game()->tally;
    state.counters["boxes_broken"] = tally.boxesBroken;
}

// One frame of a busy level: the scheduler's frame with every robot, bomb, blast and item, the
// computer players' decisions and the stage's tick.
void BusyLevelFrameSim(benchmark::State& state) {
    busyFrames(state, false);
}
// The same and the frame drawn, as the window draws it.
void BusyLevelFrameSimRender(benchmark::State& state) {
    busyFrames(state, true);
}

// One decision of a computer robot on the busy level: the scan, one step of its state machine
// with the path searches of its transition rule and state, and the walk it starts. Each
// iteration steps the level one frame of play untimed, then times one decision of the next
// computer robot in play, its states made ready first so that every decision does the whole
// work (a busy state would skip the rule). The figures are those of single decisions.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BrainDecisionOnABusyLevel(benchmark::State& state) {
    BusyLevel level;
    for (int i = 0; i < 60; ++i) level.frame(false);
    const char* names[] = {"StateFree", "StateAttack", "StateEvade", "StateGetItem", "StateBox"};
    std::vector<double> times, cpuTimes;
    std::size_t next = 0;
    for (auto _ : state) {
        std::shared_ptr<FSMAIControl> brain;
        for (int tries = 0; !brain; ++tries) {
            if (tries % 4 == 0) level.frame(false);
            const auto& game = *level.run().game();
            const auto& players = game.aiPlayers;
            if (players.empty()) continue;
            const auto& player = players[next++ % players.size()];
            const auto& robot = player->robot();
            if (!robot || !robot->model || robot->model->state == RobotState::DEAD ||
                std::find(game.robots.begin(), game.robots.end(), robot) == game.robots.end())
                continue;
            brain = player->fsmAIController;
        }
        for (const char* n : names)
            if (auto s = std::dynamic_pointer_cast<AbstractState>(brain->machine->transState(n)))
                s->actionComplete = true;
        const double c0 = threadCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        brain->updatePerceptions();
        brain->machine->update();
        const double t =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpuTimes.push_back((threadCpuSeconds() - c0) * 1e6);
        state.SetIterationTime(t);
        times.push_back(t * 1e6);
    }
    state.counters["median_us"] = percentile(times, 0.5);
    state.counters["p99_us"] = percentile(times, 0.99);
    state.counters["max_us"] = percentile(times, 1.0);
    // The same by the thread's CPU clock, which a loaded machine does not inflate.
    state.counters["cpu_median_us"] = percentile(cpuTimes, 0.5);
    state.counters["cpu_p99_us"] = percentile(cpuTimes, 0.99);
}
BENCHMARK(BrainDecisionOnABusyLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

BENCHMARK(BusyLevelFrameSim)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BusyLevelFrameSimRender)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1500)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
