/*
 * Marks robots on a conveyor cell for sliding. init stores the cell and registers slideEngine;
 * setMc picks the art frame and gives the cell's path node the conveyor's direction. slideEngine
 * moves nothing itself: it writes the flag, direction and speed into the models of the robots
 * there.
 */
#include "tonvex/maps/platform/SlideTablePlatForm.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/maps/Map.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

SlideTablePlatForm::SlideTablePlatForm(const std::shared_ptr<Game>& run, std::string direction,
                                       double speed)
    : AbstractPlatForm(run), direction_(std::move(direction)), speed_(speed) {}

std::shared_ptr<SlideTablePlatForm> SlideTablePlatForm::create(const std::shared_ptr<Game>& run,
                                                               int x, int y,
                                                               const std::string& direction,
                                                               double speed) {
    auto tile = std::make_shared<SlideTablePlatForm>(run, direction, speed);
    tile->init(x, y);
    return tile;
}

int SlideTablePlatForm::frameOf(const std::string& direction) {
    if (direction == Direction::LEFT) return 61;
    if (direction == Direction::UP) return 62;
    if (direction == Direction::RIGHT) return 63;
    if (direction == Direction::DOWN) return 64;
    // An unknown direction has no frame; setMc then leaves the clip on the frame it has.
    return 0;
}

void SlideTablePlatForm::init(int x, int y) {
    // Stored before the base init, so that setMc has the right cell for setNodeDirection.
    x_ = x;
    y_ = y;
    AbstractPlatForm::init(x, y);
    if (auto run = game(); run && run->gameEngine)
        run->gameEngine->addEngineHandler(
            GameEngine::Handler(this, &SlideTablePlatForm::slideEngine));
}

void SlideTablePlatForm::setMc() {
    auto art = SafeAttach::clip(ART);
    if (const int frame = frameOf(direction_); frame > 0) art->gotoAndStop(frame);
    if (auto board = map()) board->setNodeDirection(x_, y_, direction_);
    showArt(art);
}

void SlideTablePlatForm::slideEngine() {
    auto board = map();
    if (!board) return;
    // Runs on each engine call, so a robot is marked again for as long as it stays registered
    // here.
    board->eachRobot(x_, y_, [this](const std::shared_ptr<AbstractRobot>& robot) {
        if (!robot->model) return;
        robot->model->hitSlideTable = true;
        robot->model->slideDirect = direction_;
        robot->model->slideSpeed = speed_;
    });
}

}  // namespace tonvex
