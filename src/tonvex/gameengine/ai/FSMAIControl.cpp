#include "tonvex/gameengine/ai/FSMAIControl.h"

#include <algorithm>
#include <bit>

#include "tonvex/TonvexConst.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/Action.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/astar/SerchRoad.h"
#include "tonvex/gameengine/ai/state/StateAttack.h"
#include "tonvex/gameengine/ai/state/StateBox.h"
#include "tonvex/gameengine/ai/state/StateEvade.h"
#include "tonvex/gameengine/ai/state/StateFree.h"
#include "tonvex/gameengine/ai/state/StateGetItem.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/items/tools/CoinProp.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

FSMAIControl::FSMAIControl(int answerTime, std::vector<std::string> allowedItems,
                           double randomActionNum)
    : _answerTime(answerTime),
      _aiAllowEatProp(std::move(allowedItems)),
      _randomActionNum(randomActionNum) {}

std::shared_ptr<FSMAIControl> FSMAIControl::create(const std::shared_ptr<AbstractRobot>& robot,
                                                   int answerTime,
                                                   std::vector<std::string> allowedItems,
                                                   double randomActionNum,
                                                   const std::string& /*difficulty*/) {
    // The states read the difficulty from the settings model.
    return make<FSMAIControl>(robot, answerTime, std::move(allowedItems), randomActionNum);
}

FSMAIControl::~FSMAIControl() {
    del();
}

void FSMAIControl::construct(const std::shared_ptr<AbstractRobot>& r) {
    robot = r;
    if (robot) {
        map = robot->map();
        game = robot->game;
    }
    initPathFinder();
    action = std::make_shared<Action>(robot, pathFinder);
    machine = std::make_shared<FSMMachine>(this);
    initStates();
    start();
}

void FSMAIControl::initPathFinder() {
    pathFinder = std::make_shared<SerchRoad>(robot, this);
}

void FSMAIControl::initStates() {
    auto free = std::make_shared<StateFree>(*this);
    auto attack = std::make_shared<StateAttack>(*this);
    auto evade = std::make_shared<StateEvade>(*this);
    auto item = std::make_shared<StateGetItem>(*this);
    auto box = std::make_shared<StateBox>(*this);
    machine->addState(StateFree::STATE_NAME, free);
    machine->addState(StateAttack::STATE_NAME, attack);
    machine->addState(StateEvade::STATE_NAME, evade);
    machine->addState(StateGetItem::STATE_NAME, item);
    machine->addState(StateBox::STATE_NAME, box);
    machine->setDefaultState(free);
}

void FSMAIControl::start() {
    if (robot && !released_) robot->addAiFunc(tick());
}

void FSMAIControl::stop() {
    if (robot) robot->deleAiFunc(tick());
}

void FSMAIControl::del() {
    if (released_) return;
    released_ = true;
    stop();
    // The follower's delays and step checks go with the brain.
    if (action) action->dispose();
    if (auto m = std::move(machine)) m->del();
}

void FSMAIControl::update() {
    if (_time == 0) {
        updatePerceptions();
        if (auto m = machine) m->update();
        _time = _answerTime;
    } else {
        --_time;
    }
}

bool FSMAIControl::isEnemy(const AbstractRobot& self, const AbstractRobot& other) const {
    if (&other == &self || !other.isExist) return false;
    auto run = game.lock();
    if (!run) return false;
    if (run->allAttactRobot == "PersonRobot") {
        // Sides: a brain driving a human robot (the simulator's self-play) goes for the
        // computer robots.
        const bool human = dynamic_cast<const PersonRobot*>(&self) != nullptr;
        return (dynamic_cast<const PersonRobot*>(&other) != nullptr) != human;
    }
    return run->allAttactRobot == "AbstractRobot";
}

bool FSMAIControl::allowed(const std::string& kind) const {
    return std::find(_aiAllowEatProp.begin(), _aiAllowEatProp.end(), kind) != _aiAllowEatProp.end();
}

void FSMAIControl::updatePerceptions() {
    auto board = map.lock();
    if (!robot || !robot->view || !board) return;
    const int ox = robot->view->xGrid(), oy = robot->view->yGrid();
    VisitedTable visited{};
    std::vector<CellPos> danger, coins, items, boxes, enemies, free;
    targetCheckPoint.reset();

    const auto mark = [&](int x, int y) { registNode(visited, x, y); };
    const auto traceBlast = [&](int x, int y, int power) {
        // Step by step over the four lines, left, right, down, up; a box or the edge ends one.
        constexpr int dx[] = {-1, 1, 0, 0};
        constexpr int dy[] = {0, 0, 1, -1};
        bool open[] = {true, true, true, true};
        for (int k = 1; k <= power; ++k) {
            for (int d = 0; d < 4; ++d) {
                if (!open[d]) continue;
                const int cx = x + dx[d] * k, cy = y + dy[d] * k;
                if (Map::isOutofScene(cx, cy) || board->getBox(cx, cy)) {
                    open[d] = false;
                    continue;
                }
                danger.push_back({cx, cy});
                mark(cx, cy);
            }
        }
    };

    const int rings = std::min(findRange - 1, MAX_SCAN_RINGS);
    for (int r = 1; r <= rings; ++r) {
        // Offsets off the board are skipped, so each ring walks only its square's part on the
        // board, in the same order.
        const int dxFrom = std::min(r, TonvexConst::MAP_WIDTH - 1 - ox);
        const int dxTo = std::max(-r, -ox);
        const int dyFrom = std::min(r, TonvexConst::MAP_HEIGHT - 1 - oy);
        const int dyTo = std::max(-r, -oy);
        const int rowHi = oy + dyFrom, rowLo = oy + dyTo;
        if (rowHi < rowLo || dxFrom < dxTo) continue;  // a robot off the board sees no row yet
        const unsigned rows = ((2u << rowHi) - 1) & ~((1u << rowLo) - 1);
        bool columnCut = false;
        for (int dx = dxFrom; dx >= dxTo; --dx) {
            const int x = ox + dx;
            // The column is swept from its lowest row up; only cells not yet examined count,
            // so the next one is the highest open bit (the sweep re-reads the table, since
            // blast lines mark cells as they go).
            for (;;) {
                const unsigned open = rows & ~unsigned{visited[static_cast<std::size_t>(x)]};
                if (!open) break;
                const int y = std::bit_width(open) - 1;
                mark(x, y);
                if (auto bomb = board->getBomb(x, y)) {
                    danger.push_back({x, y});
                    traceBlast(x, y, bomb->bombPow());
                } else if (auto item = board->getProp(x, y)) {
                    if (item->kind() == CoinProp::NAME)
                        coins.push_back({x, y});
                    else if (allowed(item->kind()))
                        items.push_back({x, y});
                } else if (auto box = board->getBox(x, y)) {
                    if (box->isExist) {
                        boxes.push_back({x, y});
                        // The rest of this column waits for the next ring.
                        columnCut = true;
                        break;
                    }
                } else {
                    board->eachRobot(x, y, [&](const std::shared_ptr<AbstractRobot>& other) {
                        if (isEnemy(*robot, *other)) enemies.push_back({x, y});
                    });
                    if (!board->isBlock(x, y)) free.push_back({x, y});
                }
            }
        }
        // A ring over the whole board that cut no column has examined every cell: the rings
        // after it would find nothing new.
        const bool wholeBoard = dxFrom == TonvexConst::MAP_WIDTH - 1 - ox && dxTo == -ox &&
                                dyFrom == TonvexConst::MAP_HEIGHT - 1 - oy && dyTo == -oy;
        if (wholeBoard && !columnCut) break;
    }
    danger.insert(danger.end(), dangerArrAttack.begin(), dangerArrAttack.end());
    dangerArrAttack.clear();
    free.erase(std::remove_if(free.begin(), free.end(),
                              [&](const CellPos& c) {
                                  return std::find(danger.begin(), danger.end(), c) != danger.end();
                              }),
               free.end());
    dangerArr = std::move(danger);
    propCoinArr = std::move(coins);
    propArr = std::move(items);
    boxArr = std::move(boxes);
    otherRobotArr = std::move(enemies);
    freeArr = std::move(free);
}

}  // namespace tonvex
