#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/ArtSymbols.h"
#include "platform/headless/HeadlessRuntime.h"
#include "tonvex/GameModel.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/GameEngine.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/astar/SerchRoad.h"
#include "tonvex/gameengine/ai/state/AbstractState.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/XmlManager.h"

using namespace tonvex;

namespace {

// A busy level: the wall ring, pillars on every even cell, breakable boxes on about 40 % of the
// other cells (the start corners kept clear), three lying bombs, items and coins, a human robot
// and three computer robots with hard brains.
struct BusyBoard {
    template <class P>
    struct At : P {
        At(const GamePtr& g, CellPos c) : P(g, Game::aiItemClasses("hard"), "hard") {
            this->robotPos_ = c;
        }
    };

    explicit BusyBoard(bool boxes = true) {
        runtime.seedRandom(7);
        std::make_shared<XmlManager>(false)->setGameData();
        art::registerSymbols();
        GameModel::difficulty("hard");
        GameModel::gameMode("arcade");
        game = std::make_shared<Game>();
        game->stage = runtime.stagePtr();
        game->allAttactRobot = "PersonRobot";
        game->map = std::make_shared<Map>(game);
        game->displayReInit();
        game->gameEngine = std::make_shared<GameEngine>();
        Map& map = *game->map;
        const auto corner = [](int x, int y) { return (x <= 2 || x >= 14) && (y <= 2 || y >= 12); };
        for (int x = 0; x < 17; ++x) {
            for (int y = 0; y < 15; ++y) {
                const bool ring = x == 0 || y == 0 || x == 16 || y == 14;
                const bool pillar = x % 2 == 0 && y % 2 == 0;
                if (ring || pillar) {
                    map.addItem(std::make_shared<Box>(game), x, y);
                } else if (boxes && !corner(x, y) && (x * 37 + y * 91 + x * y * 13) % 5 < 2) {
                    auto box = std::make_shared<Box>(game);
                    box->isExist = true;
                    map.addItem(box, x, y);
                }
            }
        }
        const CellPos bombs[] = {{3, 1}, {13, 13}, {7, 7}};
        for (CellPos c : bombs) {
            map.deleteItem(c.x, c.y);
            auto b = std::make_shared<Bomb>(game);
            b->bombPow(3);
            map.addBomb(c.x, c.y, b);
            this->bombs.push_back(b);
        }
        const char* kinds[] = {"CoinProp", "SpeedProp", "PowProp", "NumProp"};
        const CellPos spots[] = {{1, 3}, {15, 3}, {3, 13}, {9, 1}};
        for (int i = 0; i < 4; ++i) {
            auto item = std::make_shared<AbstractItem>(game);
            item->kind(kinds[i]);
            map.addItem(item, spots[i].x, spots[i].y);
            items.push_back(item);
        }
        auto human = std::make_shared<At<PersonPlayer>>(game, CellPos{1, 1});
        human->addRobot(0, {1, 1}, 0);
        human->robot()->isExist = true;
        players.push_back(human);
        // one in its start corner, one on a bomb's line, one in the middle of the boxes
        const CellPos starts[] = {{15, 1}, {8, 7}, {11, 9}};
        for (int i = 0; i < 3; ++i) {
            map.deleteItem(starts[i].x, starts[i].y);
            map.blockNode(starts[i].x, starts[i].y, false);
            auto ai = std::make_shared<At<AIPlayer>>(game, starts[i]);
            ai->addRobot(i + 1, starts[i], i + 1);
            players.push_back(ai);
        }
    }
    ~BusyBoard() {
        for (auto& p : players) p->deleteRobot();
        for (auto& b : bombs) game->map->deleBomb(b->xGrid(), b->yGrid(), b);
        game->gameEngine->dispose();
        game->map->dispose();
        game->robots.clear();
    }
    // The computer players follow the human one.
    std::shared_ptr<AIPlayer> computer(std::size_t i) const {
        return std::dynamic_pointer_cast<AIPlayer>(players[i + 1]);
    }

    headless::HeadlessRuntime runtime;
    GamePtr game;
    std::vector<std::shared_ptr<AbstractPlayer>> players;
    std::vector<std::shared_ptr<Bomb>> bombs;
    std::vector<std::shared_ptr<AbstractItem>> items;
};

// One costed search from one corner to the opposite one, between the pillars and around the
// bombs' lines of the board without its boxes.
void SerchRoadAcrossTheBoard(benchmark::State& state) {
    BusyBoard board(false);
    SerchRoad search(nullptr, nullptr);
    int cost = 0;
    for (auto _ : state) {
        auto p = search.findPath(*board.game->map, {1, 1}, {15, 13});
        cost = p.cost;
        benchmark::DoNotOptimize(cost);
    }
    state.counters["cost"] = cost;
}
BENCHMARK(SerchRoadAcrossTheBoard);

// A search that fails (the goal is a pillar): everything reachable is expanded first.
void SerchRoadToAWalledCell(benchmark::State& state) {
    BusyBoard board(false);
    SerchRoad search(nullptr, nullptr);
    for (auto _ : state) {
        auto p = search.findPath(*board.game->map, {1, 1}, {8, 8});
        benchmark::DoNotOptimize(p.cost);
    }
}
BENCHMARK(SerchRoadToAWalledCell);

// One decision of a computer robot: the scan, one step of its state machine with the path
// searches of its rule and state, and the walk it starts. Its states are made ready again after
// each decision, so every iteration does the whole work. Arguments: which computer robot, and
// the scan reach (5 at every found cell; a robot that finds none widens it without bound, and
// the ring ceiling bounds the work).
void BrainDecision(benchmark::State& state) {
    BusyBoard board;
    auto brain = board.computer(static_cast<std::size_t>(state.range(0)))->fsmAIController;
    brain->stop();
    const char* names[] = {"StateFree", "StateAttack", "StateEvade", "StateGetItem", "StateBox"};
    const int reach = static_cast<int>(state.range(1));
    for (auto _ : state) {
        brain->findRange = reach;
        brain->updatePerceptions();
        brain->machine->update();
        for (const char* n : names)
            std::dynamic_pointer_cast<AbstractState>(brain->machine->transState(n))
                ->actionComplete = true;
        // the own-cell answers of the walks would pile up on a clock that never moves
        board.runtime.advanceTime(200);
    }
    // What the scan saw, so the figure can be read against the work done.
    state.counters["free"] = static_cast<double>(brain->freeArr.size());
    state.counters["boxes"] = static_cast<double>(brain->boxArr.size());
    state.counters["danger"] = static_cast<double>(brain->dangerArr.size());
}
BENCHMARK(BrainDecision)->ArgsProduct({{0, 1, 2}, {5, 1000000}});

}  // namespace
