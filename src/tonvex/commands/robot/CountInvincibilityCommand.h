#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class InvincibilityProp;

// The glow of an invincibility: for 301 runs a gradient glow in rainbow colours that turn one
// place every two frames lies on the robot's art, and every other hittable robot in its cell
// is hit, to the holder's credit. Then the robot can be hit again.
class CountInvincibilityCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "CountInvincibilityCommand";
    static constexpr int _invincibilityTime = 10;  // seconds
    static constexpr double ALPHA = 0.8;

    explicit CountInvincibilityCommand(std::shared_ptr<InvincibilityProp> item);
    std::string name() const override { return NAME; }
    void execute() override;

    int time() const { return _time; }
    int totalTime() const { return _totalTime; }
    const std::vector<std::uint32_t>& colors() const { return colors_; }

private:
    void glow();
    void touch();

    std::shared_ptr<InvincibilityProp> item_;
    std::vector<std::uint32_t> colors_;
    int colorTime_ = 0;
    int _time = 0;
    int _totalTime;
};

}  // namespace tonvex
