#include "tonvex/gameengine/AIPlayer.h"

#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/robot/AIRobot.h"

namespace tonvex {

AIPlayer::~AIPlayer() {
    releaseBrain();
}

std::shared_ptr<AbstractRobot> AIPlayer::makeRobot() {
    releaseBrain();
    auto robot =
        AIRobot::create(game(), character_, rt::sharedFrom<AbstractPlayer>(this), clothes_);
    fsmAIController =
        FSMAIControl::create(robot, answerTime_, itemClasses_, actionValue_, difficulty_);
    return robot;
}

void AIPlayer::releaseBrain() {
    if (auto brain = std::move(fsmAIController)) brain->del();
}

void AIPlayer::robotDead() {
    AbstractPlayer::robotDead();
    if (fsmAIController) fsmAIController->stop();
}

void AIPlayer::robotRelive() {
    if (!robot()) return;
    AbstractPlayer::robotRelive();
    if (fsmAIController) fsmAIController->start();
}

void AIPlayer::deleteRobot() {
    releaseBrain();
    AbstractPlayer::deleteRobot();
}

}  // namespace tonvex
