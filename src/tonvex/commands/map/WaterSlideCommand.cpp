/*
 * Carries robots over water slides, or speeds them up if they ride the hovercraft. On each run
 * execute looks at the platform under the robot; for a carried robot it takes the target and steps
 * from the slide's robotJump, stops the robot's own movement and installs carryX or carryY. These
 * share one routine that moves the robot until arrive clears the target and returns control.
 */
#include "tonvex/commands/map/WaterSlideCommand.h"

#include <cmath>

#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/WaterSlide.h"
#include "tonvex/utils/RobotState.h"

namespace tonvex {

// The inWaterSlide flag makes the change happen once per switch: a velocity of 4 becomes 5 on the
// first call with true, stays 5 on repeats and returns to 4 on the first call with false. Both
// velocities must change together. The model must exist.
void WaterSlideCommand::boost(AbstractRobot& robot, bool on) {
    auto& m = *robot.model;
    if (m.inWaterSlide == on) return;
    m.inWaterSlide = on;
    const double d = on ? 1 : -1;
    m.velocity += d;
    m.robotVelocity += d;
}

void WaterSlideCommand::execute() {
    auto robot = this->robot();
    if (!robot || !robot->model || !robot->view || robot->model->state == RobotState::DEAD) return;
    auto board = robot->map();
    auto slide = board ? std::dynamic_pointer_cast<WaterSlide>(
                             board->getPlatForm(robot->view->xGrid(), robot->view->yGrid()))
                       : nullptr;
    // Off the slide the bonus is taken back; for a robot without it this does nothing.
    if (!slide) {
        boost(*robot, false);
        return;
    }
    if (robot->model->vehicle == HOVERCRAFT) {
        boost(*robot, robot->model->robotDirect == slide->direction());
        return;
    }
    // Worked out anew on each run over a slide, so a robot that reaches another slide gets a new
    // target.
    const WaterSlide::Jump jump = slide->robotJump(*robot);
    target_ = jump.target;
    stepAlong_ = jump.stepAlong;
    stepAcross_ = jump.stepAcross;
    if (robot->controller) robot->controller->robotMoveStop();
    robot->fallDirection = WaterSlide::opposite(slide->direction());
    robot->moveFunc(jump.axis == 'x' ? AbstractRobot::Func(this, &WaterSlideCommand::carryX)
                                     : AbstractRobot::Func(this, &WaterSlideCommand::carryY));
}

void WaterSlideCommand::carryX() {
    carry(true);
}

void WaterSlideCommand::carryY() {
    carry(false);
}

// Nothing on or past the slide's end is tested: the robot is set on that cell.
void WaterSlideCommand::carry(bool horizontal) {
    auto robot = this->robot();
    if (!target_ || !robot || !robot->view) return;
    constexpr double C = TonvexConst::GRID_WIDTH;
    auto& view = *robot->view;
    double along = horizontal ? view.xPos() : view.yPos();
    double across = horizontal ? view.yPos() : view.xPos();
    const double goalAlong = (horizontal ? target_->x : target_->y) * C;
    const double goalAcross = (horizontal ? target_->y : target_->x) * C;
    // Within one pixel counts as arrived, and the position is then left as it is.
    if (std::abs(along - goalAlong) <= 1) {
        arrive(*robot);
        return;
    }
    // The last step is shortened to avoid overshooting: with the goal at 100 and a step of 15, 80
    // goes to 95 and then to 100. Arrival is noticed on the call after that.
    if (std::abs(stepAlong_) < std::abs(goalAlong - along))
        along += stepAlong_;
    else
        along = goalAlong;
    // Sideways the robot is only drawn in until it is within a pixel of the target's line.
    if (std::abs(across - goalAcross) > 1) across += stepAcross_;
    view.xPos(std::trunc(horizontal ? along : across));
    view.yPos(std::trunc(horizontal ? across : along));
}

void WaterSlideCommand::arrive(AbstractRobot& robot) {
    auto hold = robot.strongRef();
    // Without a target, a further carry call does nothing.
    target_.reset();
    stepAlong_ = stepAcross_ = 0;
    if (robot.controller) robot.controller->regainControl();
}

}  // namespace tonvex
