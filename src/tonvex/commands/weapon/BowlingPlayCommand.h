#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class BowlingBallProp;

// One throw: on the throw clip's last frame the ball starts rolling and the use ends.
class BowlingPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "BowlingPlayCommand";

    explicit BowlingPlayCommand(const std::shared_ptr<BowlingBallProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<BowlingBallProp> weapon_;
};

}  // namespace tonvex
