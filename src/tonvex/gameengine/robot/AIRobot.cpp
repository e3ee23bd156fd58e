#include "tonvex/gameengine/robot/AIRobot.h"

#include <algorithm>
#include <cmath>

#include "runtime/system/Log.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"
#include "tonvex/gameengine/robot/RobotView.h"

namespace tonvex {

AIRobot::AIRobot(const std::shared_ptr<Game>& game, int robotNum,
                 const std::shared_ptr<AbstractPlayer>& player, int cloth)
    : AbstractRobot(game, robotNum, player, cloth) {}

std::shared_ptr<AIRobot> AIRobot::create(const std::shared_ptr<Game>& game, int robotNum,
                                         const std::shared_ptr<AbstractPlayer>& player, int cloth) {
    auto robot = std::make_shared<AIRobot>(game, robotNum, player, cloth);
    robot->init();
    return robot;
}

void AIRobot::init() {
    AbstractRobot::init();
    _aiFuncArr.clear();
}

void AIRobot::initInteractiveController() {
    input_ = std::make_shared<AIInteractiveController>(sharedFrom(this));
}

std::shared_ptr<AIInteractiveController> AIRobot::synthetic() const {
    return std::dynamic_pointer_cast<AIInteractiveController>(input_);
}

// Walked by position with the size read again before each call: a function added during the
// walk runs in it; the one moving into the place of a function that removed itself waits.
void AIRobot::robotEngine() {
    auto hold = sharedFrom(this);
    for (std::size_t i = 0; i < _aiFuncArr.size(); ++i) {
        const Func f = _aiFuncArr[i];
        f();
        if (disposed()) return;
    }
    AbstractRobot::robotEngine();
}

void AIRobot::clearEngineArr() {
    AbstractRobot::clearEngineArr();
    _aiFuncArr.clear();
}

void AIRobot::addAiFunc(const Func& f) {
    if (std::find(_aiFuncArr.begin(), _aiFuncArr.end(), f) == _aiFuncArr.end())
        _aiFuncArr.push_back(f);
}

void AIRobot::deleAiFunc(const Func& f) {
    auto it = std::find(_aiFuncArr.begin(), _aiFuncArr.end(), f);
    if (it != _aiFuncArr.end()) _aiFuncArr.erase(it);
}

namespace {
int probe(double pos, int code, int back, int ahead) {
    const double C = 30;
    if (code == back) return static_cast<int>(std::floor((pos - 5 + C) / C));
    if (code == ahead) return static_cast<int>(std::floor((pos + 5) / C));
    return static_cast<int>(std::floor((pos + C / 2) / C));
}
}  // namespace

int AIRobot::getXGrid(int code) const {
    return view ? probe(view->xPos(), code, AIEvent::LEFT, AIEvent::RIGHT) : 0;
}

int AIRobot::getYGrid(int code) const {
    return view ? probe(view->yPos(), code, AIEvent::UP, AIEvent::DOWN) : 0;
}

void AIRobot::say(const std::string& text) {
    if (view) view->say(text);
    rt::Log::write("|AI|" + text);
}

std::shared_ptr<FSMAIControl> AIRobot::brain() const {
    auto p = std::dynamic_pointer_cast<AIPlayer>(player());
    return p ? p->fsmAIController : nullptr;
}

void AIRobot::brainStop() {
    if (auto b = brain()) b->stop();
}

void AIRobot::brainStart() {
    if (auto b = brain()) b->start();
}

}  // namespace tonvex
