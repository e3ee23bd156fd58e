#pragma once
#include <memory>
#include <optional>

#include "tonvex/CellPos.h"
#include "tonvex/items/weapons/AbstractWeapon.h"

namespace rt {
class DisplayObject;
}

namespace tonvex {

class GrenadeAimCommand;

// Two throws at the cell two cells ahead, each a power-1 blast there once the throw clip is
// nearly over. While held, an aim marker shows that cell whenever it is empty; a throw is
// refused when it is not.
class GrenadeProp : public AbstractWeapon {
public:
    static constexpr const char* NAME = "GrenadeProp";
    static constexpr const char* AIM_ART = "aimMC";
    static constexpr int REACH = 2;

    using AbstractWeapon::AbstractWeapon;
    ~GrenadeProp() override;

    const std::shared_ptr<rt::DisplayObject>& aimMc() const { return aimMc_; }
    void aimMc(std::shared_ptr<rt::DisplayObject> marker) { aimMc_ = std::move(marker); }
    const std::shared_ptr<GrenadeAimCommand>& aimCommand() const { return aim_; }

    void setNum() override { _propNum = 26; }
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    void beginAim();
    void stopAim();
    void bombDown() override;
    void dispose() override;
    void leaveBoardDisplay() override;
    // The cell two ahead of the robot's centre cell along its facing, as it stands now.
    std::optional<CellPos> targetCell() const;

protected:
    void initWeapon() override;
    void initPlayPos() override;

private:
    std::shared_ptr<rt::DisplayObject> aimMc_;
    std::shared_ptr<GrenadeAimCommand> aim_;
};

}  // namespace tonvex
