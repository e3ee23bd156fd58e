#pragma once
#include <memory>

#include "tonvex/commands/AbstractCommand.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

class AbstractRobot;

// The knock-out: run once when made; its closing step waits in the scheduler's dead list for
// the knock-out clip to end, then gives back what the robot gathered (by mode) and hands the
// robot to the run, which removes it (arcade) or brings it back.
class RobotDeadCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "RobotDeadCommand";

    explicit RobotDeadCommand(std::shared_ptr<AbstractRobot> robot);
    std::string name() const override { return NAME; }
    void execute() override;
    void dispose() override;

protected:
    virtual void knockOut(AbstractRobot& robot);
    virtual bool clipEnded(const rt::MovieClip& clip) const;
    virtual void afterClip(AbstractRobot& robot);

private:
    void closing();
    void dropItems(AbstractRobot& robot);

    std::shared_ptr<AbstractRobot> robot_;
};

}  // namespace tonvex
