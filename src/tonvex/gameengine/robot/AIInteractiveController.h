#pragma once
#include <memory>
#include <string>

#include "tonvex/gameengine/robot/InteractiveController.h"

namespace tonvex {

// The input of a computer robot: the brain dispatches synthetic key events (AIEvent) on this
// controller itself. No held flags: every synthetic press acts.
class AIInteractiveController : public InteractiveController {
public:
    explicit AIInteractiveController(const std::shared_ptr<AbstractRobot>& robot);

    // Also puts the remembering listeners on.
    void start() override;
    // Turns a live robot to face the direction without moving it.
    void turnHandle(const std::string& direction);
    void dispose() override {}

private:
    void actionHandle(rt::Event& e);
    void stopHandle(rt::Event& e);
    void bomb_downHandler(rt::Event& e);
    void bomb_upHandler(rt::Event& e);
    void pauseDownHandle(rt::Event& e);
    void pauseUpHandle(rt::Event& e);
};

}  // namespace tonvex
