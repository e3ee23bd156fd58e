#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class GrenadeProp;

// One throw: waits for the throw clip's next-to-last frame, then the blast on the cell two
// ahead of where the thrower is now, and the end of the use.
class GrenadePlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "GrenadePlayCommand";

    explicit GrenadePlayCommand(const std::shared_ptr<GrenadeProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<GrenadeProp> weapon_;
};

}  // namespace tonvex
