// Start-up from the document class to the main menu drawn, without a window: the work the
// program does before its first menu picture, apart from the frames it waits at 30 per second.
#include <benchmark/benchmark.h>

#include "art/ArtSymbols.h"
#include "platform/headless/HeadlessRuntime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "tonvex/Main.h"
#include "tonvex/Root.h"
#include "tonvex/ui/UIManager.h"

namespace {

void BM_StartToMainMenu(benchmark::State& state) {
    art::registerSymbols();
    tonvex::Root::registerClasses();
    int frames = 0;
    for (auto _ : state) {
        headless::HeadlessRuntime runtime;
        auto root = framework::AbstractRootClass::make<tonvex::Root>();
        runtime.stage().addChild(root);
        frames = 0;
        while (!(tonvex::Main::instance() && tonvex::Main::instance()->uiManager()) &&
               frames < 100) {
            runtime.stepFrame();
            ++frames;
        }
        benchmark::DoNotOptimize(runtime.renderImage());
        root->destroy();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
