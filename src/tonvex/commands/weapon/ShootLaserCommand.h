#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class Laser;

// The laser's trace, on its only run; then the end command takes its place in the shot's chain.
class ShootLaserCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "ShootLaserCommand";

    explicit ShootLaserCommand(std::shared_ptr<Laser> laser) : laser_(std::move(laser)) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::shared_ptr<Laser> laser_;
};

}  // namespace tonvex
