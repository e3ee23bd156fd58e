#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "sim/SimInput.h"
#include "sim/SimRun.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"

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
    for (auto _ : state) {
        const double t = level.frame(render);
        state.SetIterationTime(t);
        times.push_back(t * 1000);
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[(times.size() - 1) * 99 / 100];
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
