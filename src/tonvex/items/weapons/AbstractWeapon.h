#pragma once
#include <map>
#include <memory>
#include <string>

#include "runtime/geom/Point.h"
#include "tonvex/CellPos.h"
#include "tonvex/commands/ICommand.h"
#include "tonvex/items/AbstractItem.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace tonvex {

// A pick-up that, once taken, owns its robot's fire key for totalUseNum uses: each press starts
// one use (the robot frozen, a play clip, a play command in the in-engine chain, the use
// counted, a sound). Shows a uses counter ("showTimes") above the robot and the weapon in its
// hand. dispose() only puts the weapon away: it can be equipped again.
//
// A weapon's play command ends each use: it removes the play clip, calls robotMoveStart(),
// leaves the in-engine chain and, once currentUseNum >= totalUseNum, calls the robot
// controller's initWeapon() to give the fire key back (endUse() does all of this).
class AbstractWeapon : public AbstractItem {
public:
    static constexpr const char* COUNTER_ART = "showTimes";

    using AbstractItem::AbstractItem;
    ~AbstractWeapon() override;

    // The holder; none before the weapon is taken and after dispose().
    std::shared_ptr<AbstractRobot> robot() const { return robot_.lock(); }

    int totalUseNum = 0;
    int currentUseNum = 0;
    int shootSpeed = 0;
    std::shared_ptr<rt::MovieClip> weaponPlay;

    const std::string& weaponName() const { return _weaponName; }
    const std::shared_ptr<rt::MovieClip>& weaponTimesMc() const { return _weaponTimesMc; }
    const std::shared_ptr<rt::MovieClip>& weaponMc() const { return _weaponMc; }
    bool usedUp() const { return currentUseNum >= totalUseNum; }

    // Name, uses, counter frame and play positions come first, then the placing on the cell.
    void init(int x, int y) override;

    virtual void updateWeaponDisplay();
    virtual void robotMoveStart();
    virtual void changeUseNum();
    virtual void bombUp() {}
    virtual void bombDown();
    void dispose() override;
    void changeStage(const std::shared_ptr<AbstractRobot>& robot) override;
    void initUseNum() { currentUseNum = 0; }
    virtual std::shared_ptr<rt::MovieClip> createWeaponPlay();
    virtual void robotMoveStop();
    // The holder is knocked out: what the weapon shows outside the holder's container goes.
    virtual void leaveBoardDisplay() {}
    // The end of one use, as a play command does it.
    void endUse();
    // The holder's centre cell, and the cell `steps` cells ahead of it along its facing (which
    // may lie off the board). {0, 0} without a holder.
    CellPos robotCell() const;
    CellPos cellAhead(int steps) const;

protected:
    virtual void setWeaponTimesMc();
    virtual void initWeapon() {}
    virtual void initPlayPos() {}
    virtual void updateWeaponTimes();
    virtual void addWeaponProp();
    virtual void setWeaponMc() { updateWeaponDisplay(); }
    void setTimesText(const std::string& text);
    // Stops the holder for a use (its moving, unless in race mode, then its fire key);
    // `dropWeapon` also takes the held art off the display.
    void freeze(bool dropWeapon);

    std::string _weaponName;
    int _showWeaponMcNum = 0;
    std::string _weaponSound;
    ICommandPtr _weaponPlayCommand;
    std::map<std::string, rt::Point> _playPos;
    std::shared_ptr<rt::MovieClip> _weaponTimesMc;
    std::shared_ptr<rt::TextField> _timesNum;
    std::shared_ptr<rt::MovieClip> _showWeaponMc;
    std::shared_ptr<rt::MovieClip> _weaponMc;

private:
    std::weak_ptr<AbstractRobot> robot_;
};

using AbstractWeaponPtr = std::shared_ptr<AbstractWeapon>;

}  // namespace tonvex
