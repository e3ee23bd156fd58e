#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace {

// A cell-sized symbol as the art draws them: a gradient tile with an outline, a soft highlight
// and a glossy ball, each its own shape.
std::shared_ptr<rt::Sprite> cellSymbol(std::uint32_t color) {
    auto symbol = rt::make<rt::Sprite>();
    auto tile = rt::make<rt::Shape>();
    rt::Matrix box;
    box.createGradientBox(28, 28, 1.2, 1, 1);
    tile->graphics().lineStyle(1.5, 0x2B1D12);
    tile->graphics().beginGradientFill(rt::GradientType::Linear, {color, 0x2B1D12}, {1, 1},
                                       {0, 255}, box);
    tile->graphics().drawRoundRect(1, 1, 28, 28, 8);
    symbol->addChild(tile);
    auto highlight = rt::make<rt::Shape>();
    highlight->graphics().beginFill(0xFFFFFF, 0.35);
    highlight->graphics().drawEllipse(5, 3, 18, 8);
    symbol->addChild(highlight);
    auto ball = rt::make<rt::Shape>();
    rt::Matrix ballBox;
    ballBox.createGradientBox(14, 14, 0, 8, 10);
    ball->graphics().beginGradientFill(rt::GradientType::Radial, {0xFFFFFF, color}, {1, 1},
                                       {0, 255}, ballBox, rt::SpreadMethod::Pad, -0.4);
    ball->graphics().drawCircle(15, 17, 7);
    symbol->addChild(ball);
    return symbol;
}

// 300 symbols standing on a 20 x 15 grid of 30 px cells and 20 that move every frame. With
// `rows` the symbols sit in one sprite per grid row (as the board lays out its rows) and the
// movers walk inside the rows; otherwise all of them are children of the stage. With `robots`
// the movers are the game's walking robot clips (their frames change as they walk).
struct BusyStage {
    explicit BusyStage(bool rows, bool robots = false) : stage(rt::make<rt::Stage>(700.0, 510.0)) {
        const std::uint32_t colors[] = {0x09CEFF, 0xFE45A0, 0x35DE28, 0xFF8409, 0xA506F0, 0xB07A43};
        std::vector<std::shared_ptr<rt::DisplayObjectContainer>> lines;
        for (int row = 0; row < 15; ++row) {
            std::shared_ptr<rt::DisplayObjectContainer> line = stage;
            if (rows) {
                line = rt::make<rt::Sprite>();
                line->setY(30 + row * 30);
                stage->addChild(line);
            }
            lines.push_back(line);
            for (int col = 0; col < 20; ++col) {
                auto s = cellSymbol(colors[(row * 20 + col) % 6]);
                s->setX(50 + col * 30);
                s->setY(rows ? 0 : 30 + row * 30);
                line->addChild(s);
            }
        }
        if (robots) art::registerSymbols();
        for (int i = 0; i < 20; ++i) {
            std::shared_ptr<rt::Sprite> s =
                robots ? rt::Library::createAs<rt::MovieClip>("_r" + std::to_string(i % 6) +
                                                              (i % 2 ? "_Right" : "_Left"))
                       : cellSymbol(colors[i % 6]);
            int row = (i * 7) % 15;
            s->setX(50 + i * 29);
            s->setY(rows ? 0 : 30 + row * 30);
            lines[static_cast<size_t>(row)]->addChild(s);
            movers.push_back(s);
        }
    }

    void step() {
        ++frame;
        if (frame % 4 == 0) stage->tick();  // walk cycles step every few frames
        for (size_t i = 0; i < movers.size(); ++i) {
            auto& m = movers[i];
            double x = m->x() + (i % 2 ? 1.7 : -2.72);
            if (x > 620) x -= 600;
            if (x < 20) x += 600;
            m->setX(x);
        }
    }

    std::shared_ptr<rt::Stage> stage;
    std::vector<std::shared_ptr<rt::Sprite>> movers;
    int frame = 0;
};

void renderFrames(benchmark::State& state, bool rows, bool robots = false) {
    double scale = static_cast<double>(state.range(0));
    BusyStage scene(rows, robots);
    int w = static_cast<int>(700 * scale), h = static_cast<int>(510 * scale);
    rt::CairoSurface targetSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    rt::CairoContext context(cairo_create(targetSurface.get()));
    cairo_surface_t* target = targetSurface.get();
    cairo_t* cr = context.get();
    rt::Renderer renderer;
    rt::Matrix base = rt::Matrix::scaling(scale, scale);
    auto frame = [&] {
        scene.step();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0.95, 0.89, 0.76);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        renderer.render(*scene.stage, cr, base);
    };
    for (int i = 0; i < 40; ++i) frame();  // settle the caches, as a running game has them
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    state.counters["blits"] = renderer.stats().blits;
    state.counters["builds"] = renderer.stats().builds;
    state.counters["cacheMB"] = static_cast<double>(renderer.cacheBytes()) / (1 << 20);
}

void BM_RenderBusyStage(benchmark::State& state) {
    renderFrames(state, false);
}
void BM_RenderBusyBoardRows(benchmark::State& state) {
    renderFrames(state, true);
}
void BM_RenderBusyBoardWalkingRobots(benchmark::State& state) {
    renderFrames(state, true, true);
}

BENCHMARK(BM_RenderBusyStage)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderBusyBoardWalkingRobots)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderBusyBoardRows)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
