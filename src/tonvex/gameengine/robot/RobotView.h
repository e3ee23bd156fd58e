#pragma once
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "tonvex/AbstractObject.h"

namespace tonvex {

class AbstractWeapon;
class RobotModel;

// The display side of one robot and its board object: the body clip for its character, ride
// and facing, dressed in its clothes, with the feet, the held weapon art, the shield and item
// effects in the same container. It reads what to draw from the model and writes the facing
// back each time it draws.
class RobotView : public AbstractObject {
public:
    RobotView(std::shared_ptr<RobotModel> model, const std::shared_ptr<Game>& game, int cloth);

    // Draws the body for character `n` and facing `f`. -1 draws nothing; a dead robot draws
    // only "_Dead" names.
    void setRobotMc(int n = -1, const std::string& facing = "_Down");
    void resetRobotMc();
    void robotTurn(const std::string& facing);
    void playRobotMc();
    void normalStop();
    void robotMoveStop(bool dropWeapon);
    void robotPause();
    void robotResume(bool all);
    void resetMainContainer();
    void clearDisplay();
    // Forgets the held art and the model's weapon name, and disposes the weapon in hand.
    void clearWeapon();
    // As robotMoveStop(true).
    void stopStage() { robotMoveStop(true); }
    // The column (row) of the trailing pixel along the facing; the centre's across it.
    int getRobotxGrid() const;
    int getRobotyGrid() const;
    void setFootMc();
    void removeShieldDisplay();
    void setItemMc();
    void say(const std::string& text);
    void dispose() override;

    // The body clip (also `mc()`), null before the first draw and after a dispose.
    std::shared_ptr<rt::MovieClip> bodyClip() const;

    std::shared_ptr<RobotModel> model;
    int robotRow = 3;
    std::shared_ptr<rt::MovieClip> weaponMc;

    // The weapon in hand; setting disposes the one held before.
    const std::shared_ptr<AbstractWeapon>& weaponObj() const { return weaponObj_; }
    void weaponObj(const std::shared_ptr<AbstractWeapon>& weapon);

    const std::shared_ptr<rt::MovieClip>& shieldContainer() const { return shieldContainer_; }
    void shieldContainer(std::shared_ptr<rt::MovieClip> s) { shieldContainer_ = std::move(s); }
    const std::shared_ptr<rt::Sprite>& itemMc() const { return itemMc_; }
    void itemMc(std::shared_ptr<rt::Sprite> s) { itemMc_ = std::move(s); }
    const std::shared_ptr<rt::Object>& mcFilter() const { return mcFilter_; }
    void mcFilter(std::shared_ptr<rt::Object> f) { mcFilter_ = std::move(f); }

private:
    // Stops (or plays) every clip of the container and of the plain sprites in it.
    void pauseWalk(bool play);
    void moveToLayer(int row);
    bool dead() const;

    int cloth_;
    std::shared_ptr<AbstractWeapon> weaponObj_;
    std::shared_ptr<rt::MovieClip> shieldContainer_;
    std::shared_ptr<rt::Sprite> itemMc_;
    std::shared_ptr<rt::Object> mcFilter_;
};

using RobotViewPtr = std::shared_ptr<RobotView>;

}  // namespace tonvex
