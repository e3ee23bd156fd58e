#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class LaserGunProp;

// Waits for the charge clip's last frames, stops it there and fires the shot.
class LaserGunPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "LaserGunPlayCommand";

    explicit LaserGunPlayCommand(const std::shared_ptr<LaserGunProp>& gun) : gun_(gun) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<LaserGunProp> gun_;
};

}  // namespace tonvex
