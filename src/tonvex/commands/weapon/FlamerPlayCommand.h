#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class FlamerProp;

// One flame: the tip acts every run until the growing flame reaches its last two frames, then
// the use ends.
class FlamerPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "FlamerPlayCommand";

    explicit FlamerPlayCommand(const std::shared_ptr<FlamerProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<FlamerProp> weapon_;
};

}  // namespace tonvex
