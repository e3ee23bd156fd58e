#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/events/Broadcast.h"
#include "runtime/events/EventDispatcher.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/maps/Map.h"

using namespace tonvex;

namespace {

// A registrant doing a token amount of work per call.
class Ticker : public rt::Object {
public:
    void tick() { benchmark::DoNotOptimize(++count); }
    long count = 0;
};

// One scheduler frame with 40 handlers spread over the engine, bomb, blast and move lists (the
// shape of a busy level: robots, bombs and their flames).
void SchedulerFrame40(benchmark::State& state) {
    auto engine = std::make_shared<GameEngine>();
    std::vector<std::shared_ptr<Ticker>> tickers;
    std::vector<GameEngine::MoveHolderPtr> holders;
    for (int i = 0; i < 40; ++i) {
        auto t = std::make_shared<Ticker>();
        GameEngine::Handler h(t.get(), &Ticker::tick);
        switch (i % 4) {
            case 0:
                engine->addEngineHandler(h);
                break;
            case 1:
                engine->addBombHandler(h);
                break;
            case 2:
                engine->addBlast(h);
                break;
            default: {
                auto holder = std::make_shared<GameEngine::MoveHolder>();
                (*holder)[0] = h;
                engine->addMovHandler(holder);
                holders.push_back(holder);
            }
        }
        tickers.push_back(std::move(t));
    }
    engine->start();
    for (auto _ : state) engine->frame();
    engine->dispose();
}
BENCHMARK(SchedulerFrame40);

// The same frame reached through the runtime's frame broadcast.
void SchedulerFrame40Broadcast(benchmark::State& state) {
    auto engine = std::make_shared<GameEngine>();
    std::vector<std::shared_ptr<Ticker>> tickers;
    for (int i = 0; i < 40; ++i) {
        auto t = std::make_shared<Ticker>();
        engine->addEngineHandler(GameEngine::Handler(t.get(), &Ticker::tick));
        tickers.push_back(std::move(t));
    }
    engine->start();
    for (auto _ : state) rt::Broadcast::send(rt::Event::ENTER_FRAME);
    engine->dispose();
}
BENCHMARK(SchedulerFrame40Broadcast);

// Every cell of a laid-out board asked what stands in it, as a computer player's scan does.
void BoardQuerySweep(benchmark::State& state) {
    auto game = std::make_shared<Game>();
    game->map = std::make_shared<Map>(game);
    Map& map = *game->map;
    for (int x = 0; x < 17; ++x)
        for (int y = 0; y < 15; ++y)
            if (x == 0 || y == 0 || x == 16 || y == 14 || (x % 2 == 0 && y % 2 == 0))
                map.addItem(std::make_shared<Box>(game), x, y);
            else if ((x + y) % 5 == 0)
                map.addBomb(x, y, std::make_shared<Bomb>(game));
    for (auto _ : state) {
        int found = 0;
        for (int x = -1; x <= 17; ++x)
            for (int y = -1; y <= 15; ++y) {
                found += map.isBlock(x, y) + map.isEmpty(x, y) + (map.getItem(x, y) != nullptr) +
                         static_cast<int>(map.getRobot(x, y).size()) + map.getFire(x, y);
            }
        benchmark::DoNotOptimize(found);
    }
    map.dispose();
}
BENCHMARK(BoardQuerySweep);

}  // namespace
