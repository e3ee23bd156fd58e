#pragma once
#include <memory>
#include <optional>
#include <string>

#include "tonvex/CellPos.h"
#include "tonvex/commands/robot/RobotCommand.h"

namespace tonvex {

// Every frame: a robot standing on a water slide is carried one cell on in the slide's
// direction (its own control off until it arrives, its fall direction against the flow); a
// robot on the hovercraft keeps its control and gains 1 of speed while it faces the flow.
class WaterSlideCommand : public RobotCommand {
public:
    static constexpr const char* NAME = "WaterSlideCommand";
    static constexpr const char* HOVERCRAFT = "_Hoovercraft";

    using RobotCommand::RobotCommand;
    std::string name() const override { return NAME; }
    void execute() override;

    // The robot's move function while carried, along x or along y.
    void carryX();
    void carryY();

    const std::optional<CellPos>& target() const { return target_; }

private:
    void carry(bool horizontal);
    void arrive(AbstractRobot& robot);
    static void boost(AbstractRobot& robot, bool on);

    std::optional<CellPos> target_;
    double stepAlong_ = 0, stepAcross_ = 0;
};

}  // namespace tonvex
