#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class InvincibilityProp;

// Waits for the invincibility intro to reach its next-to-last frame, then takes the intro off,
// makes the robot unhittable and hands over to the glow in the same chain.
class CountMcPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "CountMcPlayCommand";

    explicit CountMcPlayCommand(std::shared_ptr<InvincibilityProp> item) : item_(std::move(item)) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::shared_ptr<InvincibilityProp> item_;
};

}  // namespace tonvex
