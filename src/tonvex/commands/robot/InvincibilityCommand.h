#pragma once
#include <memory>

#include "tonvex/commands/robot/RobotCommand.h"

namespace rt {
class DisplayObject;
}

namespace tonvex {

class AbstractRobot;

// A blinking count after which a protected robot can be hit again. It never clears isExist
// itself (protect() does, for the callers that start a protection); its end sets it.
class InvincibilityCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "InvincibilityCommand";
    static constexpr double FLASH = 50;

    InvincibilityCommand(const std::shared_ptr<AbstractRobot>& robot, int totalFrames = 80);
    // Clears the robot's isExist and starts a count of `frames` in its in-engine chain.
    static void protect(const std::shared_ptr<AbstractRobot>& robot, int frames = 80);

    std::string name() const override { return NAME; }
    void execute() override;

    bool brightren = false;
    int count() const { return _nvincibilityTimeCount; }

private:
    void offsets(double value, bool add);

    std::weak_ptr<rt::DisplayObject> target_;
    int _nvincibilityTimeCount = 0;
    int _totalFrames;
};

}  // namespace tonvex
