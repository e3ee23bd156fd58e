#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// Carries a robot that a conveyor has caught: while the robot's slide flag holds, its move
// function is the slide step, which moves it 15 pixels a frame along the slide until it enters
// a cell that it may not enter and sets it back onto the cell before that one.
class SlideTableCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "SlideTableCommand";

    explicit SlideTableCommand(const std::shared_ptr<AbstractRobot>& robot);

    std::string name() const override { return NAME; }
    void execute() override;

    // One frame of the slide, as the robot's move function.
    void slideStep();

private:
    // Ends the slide: the robot stands again, under control; `setBack` puts it on the cell
    // before the refused one.
    void endSlide(AbstractRobot& robot, bool setBack, int cellX, int cellY);

    std::string direct_;
    double speed_ = 0;
    int checkedX_ = 0;
    int checkedY_ = 0;
};

}  // namespace tonvex
