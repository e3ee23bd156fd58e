#pragma once
#include "tonvex/commands/weapon/HammerPlayCommand.h"

namespace tonvex {

class SlideSwitch;

// One punch of the power fist: the swing's timing, then up to two cells ahead are punched in
// turn until one stops the punch. Fixed walls and every box stop it (a breakable box breaks),
// a bomb is set off and stops it, a slide switch turns and stops it, an item is collected by
// the puncher and the punch goes on.
// Collecting a weapon puts the fist away, and that ends the punch at once.
class BoxingPlayCommand : public HammerPlayCommand {
public:
    static constexpr const char* NAME = "BoxingPlayCommand";
    static constexpr int FULL_REACH = 2;

    using HammerPlayCommand::HammerPlayCommand;
    std::string name() const override { return NAME; }

    // How far a punch started now would get: 0 when the first cell stops it, 1 when the second
    // does, FULL_REACH otherwise.
    int checkAttactDistance();
    // Punches one cell; true when the punch stops there.
    bool tryToDestory(int x, int y);

protected:
    void strike(AbstractWeapon& weapon) override;

private:
    static bool stopsPunch(const Map& board, int x, int y);
    static std::shared_ptr<SlideSwitch> slideSwitch(const Map& board, int x, int y);
};

}  // namespace tonvex
