#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class NinjialProp;

// One use of the stars: the first on the first run, the second 15 runs later, then the robot
// is released and the use ends.
class NinjialPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "NinjialPlayCommand";

    explicit NinjialPlayCommand(const std::shared_ptr<NinjialProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<NinjialProp> weapon_;
    int thrown_ = 0;
    int runs_ = 0;
};

}  // namespace tonvex
