#pragma once
#include <memory>
#include <string>

#include "tonvex/commands/AbstractCommand.h"

namespace tonvex {

class WaterGunProp;

// One press of the water gun: every run the jet acts and one use is counted; the spray holds
// its full length once grown, and the weapon ends at its last use.
class WaterGunPlayCommand : public AbstractCommand {
public:
    static constexpr const char* NAME = "WaterGunPlayCommand";

    explicit WaterGunPlayCommand(const std::shared_ptr<WaterGunProp>& weapon) : weapon_(weapon) {}
    std::string name() const override { return NAME; }
    void execute() override;

private:
    std::weak_ptr<WaterGunProp> weapon_;
};

}  // namespace tonvex
