#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/EventDispatcher.h"

namespace {

// A four-frame walk cycle: a body kept on every frame (moved on frame 3) and, when `swapFeet`,
// feet that swap between the first and the second half (a new instance every other frame).
std::shared_ptr<const rt::Timeline> walkCycle(bool swapFeet) {
    rt::ChildFactory shape([] { return std::make_shared<rt::DisplayObject>(); });
    rt::ChildFactory foot([] { return std::make_shared<rt::DisplayObject>(); });
    rt::ChildFactory foot2([] { return std::make_shared<rt::DisplayObject>(); });
    rt::Timeline t(4);
    for (int f = 1; f <= 4; ++f) {
        rt::Matrix at = f == 3 ? rt::Matrix::translation(0, -1) : rt::Matrix{};
        t.place(f, {"bodyMc", shape, 1, at, {}});
        t.place(f, {"hand", shape, 2, rt::Matrix::translation(20, 10), {}});
    }
    t.placeSpan(1, 2, {"foot", foot, 3, {}, {}});
    t.placeSpan(3, 4, {"foot", swapFeet ? foot2 : foot, 3, {}, {}});
    return std::make_shared<const rt::Timeline>(std::move(t));
}

class Listener : public rt::Object {
public:
    void onFrame(rt::Event&) { benchmark::DoNotOptimize(++frames); }
    long frames = 0;
};

// One tick of a busy board: 300 playing clips and 100 stopped ones in 15 row sprites under a
// board container, and a few frame listeners (the scheduler and the screens). Argument 1: the
// clips' feet are swapped for new instances every other frame; 0: every child is kept.
void StageTickBusyBoard(benchmark::State& state) {
    auto stage = std::make_shared<rt::Stage>();
    auto board = std::make_shared<rt::Sprite>();
    stage->addChild(board);
    std::vector<std::shared_ptr<rt::Sprite>> rows;
    for (int r = 0; r < 15; ++r) {
        rows.push_back(std::make_shared<rt::Sprite>());
        board->addChild(rows.back());
    }
    auto art = walkCycle(state.range(0) != 0);
    for (int i = 0; i < 400; ++i) {
        auto clip = std::make_shared<rt::MovieClip>(art);
        if (i >= 300) clip->stop();
        rows[i % 15]->addChild(clip);
    }
    std::vector<std::shared_ptr<Listener>> listeners;
    for (int i = 0; i < 5; ++i) {
        listeners.push_back(std::make_shared<Listener>());
        auto& target = i % 2 ? static_cast<rt::EventDispatcher&>(*rows[i]) : *board;
        target.addEventListener(rt::Event::ENTER_FRAME, listeners.back().get(), &Listener::onFrame);
    }
    for (auto _ : state) stage->tick();
}
BENCHMARK(StageTickBusyBoard)->Arg(0)->Arg(1);

}  // namespace
