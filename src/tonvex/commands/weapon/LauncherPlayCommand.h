#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class LauncherProp;

// One launch: on the launch clip's last frame the rocket leaves, the launcher shows again and
// the use ends.
class LauncherPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "LauncherPlayCommand";

    explicit LauncherPlayCommand(const std::shared_ptr<LauncherProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<LauncherProp> weapon_;
};

}  // namespace tonvex
