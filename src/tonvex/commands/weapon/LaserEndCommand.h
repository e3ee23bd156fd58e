#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class Laser;

// Ends a laser shot on its 11th run: the beam goes, the robot moves again, the charge clip
// goes, the gun is put away once its shots are spent; then it disposes itself.
class LaserEndCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "LaserEndCommand";

    explicit LaserEndCommand(std::shared_ptr<Laser> laser) : laser_(std::move(laser)) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::shared_ptr<Laser> laser_;
    int runs_ = 0;
};

}  // namespace tonvex
