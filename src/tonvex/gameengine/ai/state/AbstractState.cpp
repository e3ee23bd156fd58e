/*
 * Chooses a computer player's next state and finds the cells its walks and strikes go to.
 * checkTransitions gives no name while an action runs; otherwise it tries danger, coins, enemies,
 * items and boxes in that order and leaves the cell it found in the static targetedPosition. The
 * searches weigh cells by path cost and share path, minPath and aimBox, so one search must end
 * before another begins. enter and exit switch the action timer on and off, and its tick sets
 * actionComplete, which lets a stuck state choose again. After del the brain, robot and map are
 * gone and the searches find nothing.
 */
#include "tonvex/gameengine/ai/state/AbstractState.h"

#include <algorithm>
#include <cmath>

#include "runtime/events/TimerEvent.h"
#include "runtime/utils/Random.h"
#include "tonvex/GameModel.h"
#include "tonvex/Root.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/astar/RoadSearcher.h"
#include "tonvex/gameengine/ai/state/StateAttack.h"
#include "tonvex/gameengine/ai/state/StateBox.h"
#include "tonvex/gameengine/ai/state/StateEvade.h"
#include "tonvex/gameengine/ai/state/StateFree.h"
#include "tonvex/gameengine/ai/state/StateGetItem.h"
#include "tonvex/gameengine/ai/state/StateSpeed.h"
#include "tonvex/gameengine/gamemode/Difficulty.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/SlideTablePlatForm.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

namespace {

// Thresholds of the path cost (about 7, 8 and 5 straight steps).
constexpr int GOOD_ENOUGH = 40;
constexpr int FIRING_LIMIT = 50;
constexpr int GRENADE_GOOD_ENOUGH = 20;
constexpr int POSITION_LIMIT = 100;
// The race's own weapon, which strikes at nothing; an attack on the way is tried on 70 % of the
// race decisions otherwise.
constexpr const char* RACE_WEAPON = "speedgun";
constexpr double RACE_ATTACK_SKIP = 0.3;
// The four sides of a target in the order the position searches take them.
constexpr int dx[] = {1, -1, 0, 0};
constexpr int dy[] = {0, 0, -1, 1};

// The list must not be empty: for size 0 the result is still 0, which is no valid index. With 5
// cells a draw of 0.5 gives floor(2.5) = 2; the min keeps a draw of exactly 1 inside the list.
std::size_t randomIndex(std::size_t size) {
    auto i = static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(size)));
    return std::min(i, size - 1);
}

bool chance(double p) {
    return rt::random() <= p;
}

// The game-data value of the settings' difficulty; 1 for a difficulty other than the three.
double perDifficulty(const char* path) {
    const std::string& d = GameModel::difficulty();
    // The fallback of 1 makes chance() succeed on every roll, so an unknown difficulty plays as
    // fully perceptive.
    if (d != Difficulty::EASY && d != Difficulty::NORMAL && d != Difficulty::HARD) return 1;
    return XmlManager::number(path, d);
}

bool contains(const std::vector<CellPos>& cells, const CellPos& c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

}  // namespace

// Copies the robot and map from the brain, so the brain must have both before it builds its
// states. The timer is created idle here; enter() attaches the listener and starts it.
AbstractState::AbstractState(FSMAIControl& brain)
    : controller(&brain), robot(brain.robot), map(brain.map) {
    actionTimer = std::make_shared<rt::Timer>(ACTION_TIME_MS);
    if (auto player = robot ? robot->player() : nullptr) {
        _aimMc = player->aimMc;
        if (_aimMc) {
            rt::ColorTransform tint;
            tint.setColor(player->paintColor());
            _aimMc->setColorTransform(tint);
        }
    }
    // Both chances are read once, so a later change of difficulty does not reach a state that
    // already exists.
    dangePerceive = perDifficulty("dangePerceive");
    coinsGet = perDifficulty("CollectMode/coinsGet");
}

AbstractState::~AbstractState() {
    if (actionTimer) actionTimer->stop();
}

void AbstractState::listenTimer(bool on) {
    if (!actionTimer) return;
    if (on)
        actionTimer->addEventListener(rt::TimerEvent::TIMER, this,
                                      &AbstractState::actionTimerHandler);
    else
        actionTimer->removeEventListener(rt::TimerEvent::TIMER, this,
                                         &AbstractState::actionTimerHandler);
}

// Setting actionComplete lets the first update() after entry act at once instead of waiting for a
// timer tick.
void AbstractState::enter() {
    listenTimer(true);
    if (actionTimer) actionTimer->start();
    actionComplete = true;
    updateWeapons();
}

void AbstractState::exit() {
    listenTimer(false);
    if (actionTimer) actionTimer->stop();
    actionComplete = true;
    // Clears the once-per-entry mark, so a state that acts a single time, such as StateEvade, can
    // act again on its next entry.
    updated = false;
}

void AbstractState::del() {
    if (actionTimer) {
        actionTimer->stop();
        // The listener has to go before the reset, because listenTimer does nothing without a
        // timer. Likewise the marker is taken off the stage before _aimMc is dropped.
        listenTimer(false);
        actionTimer.reset();
    }
    removeDebutPosition();
    controller = nullptr;
    robot.reset();
    map.reset();
    _aimMc.reset();
}

void AbstractState::restartTimer() {
    if (!actionTimer) return;
    actionTimer->stop();
    actionTimer->start();
}

void AbstractState::actionTimerHandler(rt::Event&) {
    // The flag is set before the hook runs, so an override of robotStop() already sees the action
    // as finished.
    actionComplete = true;
    robotStop();
}

CellPos AbstractState::robotCell() const {
    if (!robot || !robot->view) return {-1, -1};
    return {robot->view->xGrid(), robot->view->yGrid()};
}

int AbstractState::pathCost(const CellPos& cell) const {
    // The -1 counts as unreachable: the firing searches and filterProps refuse it, and
    // getBestPosition removes such a cell from its list.
    if (!controller || !controller->pathFinder) return -1;
    return controller->pathFinder->findPath(cell.x, cell.y).cost;
}

void AbstractState::key(const char* type, int code) const {
    auto input = robot ? robot->synthetic() : nullptr;
    if (input) input->dispatchEvent(std::make_shared<AIEvent>(type, code));
}

void AbstractState::say(const std::string& text) const {
    if (Root::__debug__ && robot) robot->say(text);
}

bool AbstractState::isDangerPosition(int x, int y) const {
    return controller && contains(controller->dangerArr, {x, y});
}

std::string AbstractState::checkTransitions() {
    if (!actionComplete || !controller) return {};
    // The general rule's other outcomes have no state in the race brain: a finished attack
    // goes back to the race.
    if (controller->racing()) return speedTransitions();
    FSMAIControl& brain = *controller;
    const CellPos me = robotCell();
    // Danger comes first, but dangePerceive decides whether it is noticed: at 0.6 about four in
    // ten decisions overlook a blast line under the robot.
    if (chance(dangePerceive) && isDangerPosition(me.x, me.y)) return StateEvade::STATE_NAME;
    targetedPosition.clear();
    if (GameModel::gameMode() == GameModeConst::COLLECT_MODE) {
        targetedPosition = filterProps(brain.propCoinArr);
        if (!targetedPosition.empty() && chance(coinsGet)) return StateGetItem::STATE_NAME;
    }
    // The weapon may have changed since the state was entered, and the searches below depend on
    // its range and search kind.
    updateWeapons();
    // Clears the shared list before storing, so a failed search leaves no older cell behind for
    // the next state to walk to.
    const auto found = [](const std::optional<CellPos>& c) {
        targetedPosition.clear();
        if (c) targetedPosition.push_back(*c);
        return c.has_value();
    };
    if (found(searchPosition(brain.otherRobotArr))) return StateAttack::STATE_NAME;
    targetedPosition = filterProps(brain.propArr);
    if (!targetedPosition.empty()) return StateGetItem::STATE_NAME;
    if (found(searchPosition(brain.boxArr))) return StateBox::STATE_NAME;
    return StateFree::STATE_NAME;
}

std::string AbstractState::speedTransitions() {
    if (!controller) return {};
    updateWeapons();
    targetedPosition.clear();
    if (weapon != RACE_WEAPON && rt::random() > RACE_ATTACK_SKIP) {
        if (const auto cell = searchPosition(controller->otherRobotArr)) {
            targetedPosition.push_back(*cell);
            return StateAttack::STATE_NAME;
        }
    }
    if (controller->targetCheckPoint) return StateSpeed::STATE_NAME;
    return {};
}

void AbstractState::updateWeapons() {
    struct Reach {
        const char* weapon;
        int range, distance;
        PositionSearch search;
    };
    static constexpr Reach table[] = {
        {"thrower", 3, 1, PositionSearch::Bomb},       {"Grenade", 2, 2, PositionSearch::Grenade},
        {"watergun", 5, 1, PositionSearch::Bomb},      {"lasergun", 17, 1, PositionSearch::Bomb},
        {"BowlingBall", 17, 1, PositionSearch::Bomb},  {"ninjial", 17, 1, PositionSearch::Bomb},
        {"launcher", 17, 3, PositionSearch::Launcher}, {"boxing", 2, 1, PositionSearch::Bomb},
    };
    weapon = robot && robot->model ? robot->model->weapon : std::string();
    // The defaults come first so that an unlisted weapon, or none, is handled as a bomb laid one
    // cell from the target and keeps nothing of the previous weapon's reach.
    weaponRange = shootDistance = 1;
    _searchPosSurrogate = PositionSearch::Bomb;
    for (const Reach& r : table) {
        if (weapon != r.weapon) continue;
        weaponRange = r.range;
        shootDistance = r.distance;
        _searchPosSurrogate = r.search;
    }
}

std::optional<CellPos> AbstractState::searchPosition(const std::vector<CellPos>& targets) {
    switch (_searchPosSurrogate) {
        case PositionSearch::Grenade:
            return searchGrenadePos(targets);
        case PositionSearch::Launcher:
            return searchLauncherPos(targets);
        default:
            return searchBombPos(targets);
    }
}

bool AbstractState::slideOrSand(const CellPos& c, bool sand) const {
    auto board = map.lock();
    auto grid = board ? board->getGrid(c.x, c.y) : nullptr;
    if (!grid) return false;
    if (sand && grid->quickSandOrgan) return true;
    return std::dynamic_pointer_cast<SlideTablePlatForm>(grid->platForm) != nullptr;
}

// A candidate must be reachable, cost less than 50 and beat the best so far. With goodEnough at
// 40, costs of 45, 48 and 30 go like this: 45 is kept, 48 is refused, 30 replaces 45 and ends the
// search. A cost of 0 is accepted, so the robot may strike from where it stands.
bool AbstractState::tryFiringCell(const CellPos& target, const CellPos& c, bool sand,
                                  int goodEnough, std::optional<CellPos>& chosen) {
    path = pathCost(c);
    if (path < 0 || path >= FIRING_LIMIT || path >= minPath) return false;
    // Set before the refusal below: the aim can name a refused candidate's target.
    aimBox = target;
    if (slideOrSand(c, sand)) return false;
    chosen = c;
    minPath = path;
    return path < goodEnough;
}

std::optional<CellPos> AbstractState::searchBombPos(const std::vector<CellPos>& targets) {
    auto board = map.lock();
    if (!board) return std::nullopt;
    std::optional<CellPos> chosen;
    minPath = POSITION_LIMIT;
    // A target with a bomb on one of its four sides is about to be hit already, so it is passed
    // over.
    const auto bombBeside = [&](const CellPos& t) {
        for (int d = 0; d < 4; ++d) {
            const int x = t.x + dx[d], y = t.y + dy[d];
            if (!Map::isOutofScene(x, y) && std::dynamic_pointer_cast<Bomb>(board->getItem(x, y)))
                return true;
        }
        return false;
    };
    for (const CellPos& target : targets) {
        // Passing over the last aimed target makes the state turn to another one; it becomes
        // eligible again once aimBox names a different cell.
        if (aimBox == target || bombBeside(target)) continue;
        for (int d = 0; d < 4; ++d) {
            // Walks outward from the target along each side. For a target at (5, 5) and a reach of
            // 1 to 3, the first side gives (6, 5), (7, 5) and (8, 5); if (7, 5) is occupied the
            // break also drops (8, 5), since the line to the target is blocked there.
            for (int k = shootDistance; k <= weaponRange; ++k) {
                const CellPos c{target.x + dx[d] * k, target.y + dy[d] * k};
                if (!board->isEmpty(c.x, c.y)) break;
                if (tryFiringCell(target, c, true, GOOD_ENOUGH, chosen)) return chosen;
            }
        }
    }
    return chosen;
}

// Relies on updateWeapons for the far end: with the launcher's range of 17, the distances tried
// are 3 to 17.
std::optional<CellPos> AbstractState::searchLauncherPos(const std::vector<CellPos>& targets) {
    shootDistance = 3;
    return searchBombPos(targets);
}

// Looks for an empty cell beside the target and then for a throwing cell two steps from that one.
// For a target at (5, 5) the side cell (6, 5) gives (8, 5), (4, 5), (6, 3) and (6, 7). The offsets
// are fixed here and do not follow weaponRange or shootDistance.
std::optional<CellPos> AbstractState::searchGrenadePos(const std::vector<CellPos>& targets) {
    auto board = map.lock();
    if (!board) return std::nullopt;
    std::optional<CellPos> chosen;
    minPath = POSITION_LIMIT;
    for (const CellPos& target : targets) {
        if (aimBox == target) continue;
        for (int n = 0; n < 4; ++n) {
            const CellPos near{target.x + dx[n], target.y + dy[n]};
            // An occupied cell rules out just this one side or direction, hence continue where the
            // bomb search breaks off a whole line.
            if (!board->isEmpty(near.x, near.y)) continue;
            for (int d = 0; d < 4; ++d) {
                const CellPos c{near.x + 2 * dx[d], near.y + 2 * dy[d]};
                if (!board->isEmpty(c.x, c.y)) continue;
                if (tryFiringCell(target, c, false, GRENADE_GOOD_ENOUGH, chosen)) return chosen;
            }
        }
    }
    return chosen;
}

std::optional<CellPos> AbstractState::getBestPosition(std::vector<CellPos>& cells, int limit,
                                                      bool ignorePaint) {
    auto board = map.lock();
    if (!board) return std::nullopt;
    std::optional<CellPos> chosen;
    minPath = limit;
    const bool painting = GameModel::gameMode() == GameModeConst::PAINTING_MODE && !ignorePaint;
    const auto player = robot ? robot->player() : nullptr;
    // The size is read again on each pass, so removals also shorten the search: with three
    // unreachable cells, two draws remove two of them and the loop ends with one left. The
    // condition also guarantees a non-empty list for randomIndex.
    for (std::size_t draws = 0; draws < cells.size(); ++draws) {
        const std::size_t i = randomIndex(cells.size());
        const CellPos c = cells[i];
        auto grid = board->getGrid(c.x, c.y);
        // Cells refused for their ground or paint stay in the list, as they may suit a later call;
        // just those without a usable path are erased below, from the caller's own list.
        if (!grid || grid->lavaOrgan || slideOrSand(c)) continue;
        if (painting && player && grid->curPaintedPlayer() == player) continue;
        path = pathCost(c);
        if (path <= 0) {
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (path < minPath) {
            chosen = c;
            minPath = path;
            if (path < GOOD_ENOUGH) break;
        }
    }
    return chosen;
}

std::vector<CellPos> AbstractState::filterProps(const std::vector<CellPos>& cells, bool firstOnly) {
    std::vector<CellPos> result;
    // The list is left unchanged, so the number of draws is fixed and an empty list gives none. As
    // draws repeat, some cells may never be tried, and with firstOnly off the same cell can appear
    // twice in the result.
    const std::size_t draws = cells.size();
    for (std::size_t n = 0; n < draws; ++n) {
        const CellPos c = cells[randomIndex(cells.size())];
        path = pathCost(c);
        if (path >= 1 && path < GOOD_ENOUGH) {
            result.push_back(c);
            if (firstOnly) return result;
        }
    }
    return result;
}

void AbstractState::debugPostion(int x, int y) {
    if (!Root::__debug__ || !_aimMc || !robot) return;
    auto run = robot->game.lock();
    if (!run || !run->bgContainer) return;
    // Turns cell coordinates into stage coordinates: cell (4, 2) puts the marker at (120, 60).
    _aimMc->setX(x * 30);
    _aimMc->setY(y * 30);
    run->bgContainer->addChild(_aimMc);
}

void AbstractState::removeDebutPosition() {
    if (!Root::__debug__ || !_aimMc) return;
    if (auto parent = _aimMc->parent()) parent->removeChild(_aimMc.get());
}

}  // namespace tonvex
