/*
 * Flies a shot from its owner's cell until it touches something, then ends the flight. launch()
 * places the shot and picks the mover; the steps set in blastMode() then move it first and test
 * for contact second. stop() runs the subclass's blast() and takes the shot out of the lists and
 * steps that kept it flying. A subclass using blastAhead() passes into the blast list, where
 * fadeEnded() counts its remaining frames.
 */
#include "tonvex/bombs/FlyingBomb.h"

#include <algorithm>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/FacingStep.h"

namespace tonvex {

FlyingBomb::FlyingBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner)
    : Bomb(game, std::move(owner)) {
    // Taken once at construction, so the shot keeps its line when the owner turns later; the art
    // frame, the mover and cellAhead() all read this copy.
    if (robot_ && robot_->model) facing_ = robot_->model->robotDirect;
}

// Speed is given without direction and gets its sign from moverFor(): 10 becomes -10 for a shot to
// the left or up. Without an owner that has a view, the shot is never initialised.
void FlyingBomb::launch(int speed) {
    if (!robot_ || !robot_->view) return;
    init(robot_->view->xGrid(), robot_->view->yGrid());
    int sign = 1;
    shootFuncDeputize(moverFor(facing_, sign));
    shootSpeed(sign * speed);
}

void FlyingBomb::init(int x, int y) {
    Bomb::init(x, y);
    if (robot_ && robot_->model)
        robot_->model->bombArr.push_back(std::static_pointer_cast<Bomb>(strongRef()));
}

void FlyingBomb::creatMc() {
    Bomb::creatMc();
    if (auto art = std::dynamic_pointer_cast<rt::MovieClip>(mc()))
        art->gotoAndStop(FacingStep::shotFrame(facing_));
}

void FlyingBomb::blastMode() {
    _engineArr = {Step(this, &Bomb::shootFunc), Step(this, &FlyingBomb::contact)};
}

CellPos FlyingBomb::cellAhead() const {
    const CellPos d = FacingStep::of(facing_);
    return {xGrid() + d.x, yGrid() + d.y};
}

void FlyingBomb::contact() {
    auto hold = strongRef();
    // A bump does not skip the robot test, so a shot that meets a box can still hit a robot it
    // touches in the same run.
    bool done = _hitMove && _hitMove->hasHit;
    auto run = game();
    // A copy: a robot knocked out leaves the live list while it is walked.
    const std::vector<std::shared_ptr<AbstractRobot>> robots =
        run ? run->robots : std::vector<std::shared_ptr<AbstractRobot>>{};
    // There is no early exit: all robots touched in this run are hit, and stop() follows once
    // after the loop.
    for (const auto& r : robots) {
        if (!r || r == robot_ || !r->view || !HitMove::cutTest(*this, *r->view, 0, 0)) continue;
        done = true;
        hitRobot(r);
    }
    if (done) stop();
}

// The local reference keeps the shot alive while the lists below drop theirs.
void FlyingBomb::stop() {
    auto hold = strongRef();
    SoundManger::getInstance()->creatSound("bomb");
    blast();
    if (auto e = engine()) e->removeBombHandler(GameEngine::key(this));
    // Out of the owner's live bombs, which never counted it (deleteBomb would uncount it).
    if (robot_ && robot_->controller && robot_->model) {
        auto& live = robot_->model->bombArr;
        const auto self = std::static_pointer_cast<AbstractBomb>(hold);
        live.erase(std::remove(live.begin(), live.end(), self), live.end());
    }
    _engineArr.clear();
}

void FlyingBomb::blastAhead() {
    auto self = std::static_pointer_cast<Bomb>(strongRef());
    _blasted = true;
    if (_bombArt)
        if (auto* parent = _bombArt->parent()) parent->removeChild(_bombArt.get());
    // The cell ahead is hit because the obstacle lies there, not in the shot's own cell: from (4,
    // 3) with a step of (1, 0), that is (5, 3).
    const CellPos ahead = cellAhead();
    hitItem(ahead.x, ahead.y);
    if (auto e = engine()) e->addBlast(GameEngine::owning(self, &Bomb::ended));
}

void FlyingBomb::fadeEnded() {
    // The test comes before the increment: counting from 0, sixteen runs only count, and the next
    // one sees 16 > 15 and removes the container.
    if (_continueTime > FLAME_RUNS - 1) {
        // Leaving the blast list may drop the last other reference, and _continueTime is still
        // written after that.
        auto hold = strongRef();
        if (container())
            if (auto* parent = container()->parent()) parent->removeChild(container().get());
        if (auto e = engine()) e->removeBlast(GameEngine::key(this));
    }
    ++_continueTime;
}

void FlyingBomb::dispose() {
    if (container())
        if (auto* parent = container()->parent()) parent->removeChild(container().get());
    Bomb::dispose();
}

}  // namespace tonvex
