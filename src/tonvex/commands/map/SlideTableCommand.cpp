/*
 * Moves a caught robot along a conveyor by standing in for its normal movement. While the model's
 * hitSlideTable flag is set, execute copies direction and speed and installs slideStep as the move
 * function. The step tests each newly entered cell, and endSlide clears the flag and gives control
 * back when a cell is refused or the board's edge holds the robot.
 */
#include "tonvex/commands/map/SlideTableCommand.h"

#include <cmath>

#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/HitMove.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/MathTool.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

namespace {

constexpr int CELL = TonvexConst::GRID_WIDTH;

// The cell under the robot's middle: a robot 0.4 of a cell past cell 3 is still in 3, at 0.5 it is
// in 4.
int cellOf(double p) {
    return static_cast<int>(std::floor((p + CELL / 2.0) / CELL));
}

}  // namespace

SlideTableCommand::SlideTableCommand(const std::shared_ptr<AbstractRobot>& robot)
    : RobotCommand(robot) {}

void SlideTableCommand::execute() {
    auto robot = this->robot();
    if (!robot || !robot->model || robot->model->state == RobotState::DEAD) return;
    if (!robot->model->hitSlideTable) return;
    direct_ = robot->model->slideDirect;
    speed_ = robot->model->slideSpeed;
    robot->moveFunc(AbstractRobot::Func(this, &SlideTableCommand::slideStep));
}

void SlideTableCommand::slideStep() {
    auto robot = this->robot();
    if (!robot || !robot->view || !robot->view->container()) return;
    auto& view = *robot->view;
    // Fractions are dropped, so the edge test below can compare positions exactly.
    const double oldX = static_cast<int>(view.xPos());
    const double oldY = static_cast<int>(view.yPos());
    double x = oldX, y = oldY;
    if (direct_ == Direction::LEFT) x -= speed_;
    if (direct_ == Direction::RIGHT) x += speed_;
    if (direct_ == Direction::UP) y -= speed_;
    if (direct_ == Direction::DOWN) y += speed_;
    x = MathTool::limitRange(x, 0, (TonvexConst::MAP_WIDTH - 1) * CELL);
    y = MathTool::limitRange(y, 0, (TonvexConst::MAP_HEIGHT - 1) * CELL);
    view.xPos(x);
    view.yPos(y);
    const int cx = cellOf(x), cy = cellOf(y);
    // A cell is tested once on entry, not again on each frame spent crossing it.
    if (cx != checkedX_ || cy != checkedY_) {
        checkedX_ = cx;
        checkedY_ = cy;
        auto mover = robot->controller ? robot->controller->hitMove() : nullptr;
        if (mover && !mover->fixedHitTest(cx, cy)) {
            endSlide(*robot, true, cx, cy);
            return;
        }
    }
    // Held at the board's edge by the clamp, the slide would never enter a new cell: it ends.
    const bool horizontal = direct_ == Direction::LEFT || direct_ == Direction::RIGHT;
    // Sliding left at 15 from x 10, the clamp gives 0 and the slide goes on; the next step starts
    // and ends at 0, which ends it. Only the axis of the slide counts.
    if ((horizontal ? x == oldX : y == oldY)) endSlide(*robot, false, cx, cy);
}

// Setting back goes one cell against the slide: if cell 5 is refused, a robot sliding right is put
// on 4 and one sliding left on 6. The other axis is left alone.
void SlideTableCommand::endSlide(AbstractRobot& robot, bool setBack, int cellX, int cellY) {
    auto hold = robot.strongRef();
    // With the flag down, execute no longer installs the slide step.
    if (robot.model) robot.model->hitSlideTable = false;
    if (robot.controller) robot.controller->regainControl();
    if (auto view = robot.view) {
        if (setBack && view->container()) {
            if (direct_ == Direction::LEFT) view->xPos((cellX + 1) * CELL);
            if (direct_ == Direction::RIGHT) view->xPos((cellX - 1) * CELL);
            if (direct_ == Direction::UP) view->yPos((cellY + 1) * CELL);
            if (direct_ == Direction::DOWN) view->yPos((cellY - 1) * CELL);
        }
    }
}

}  // namespace tonvex
