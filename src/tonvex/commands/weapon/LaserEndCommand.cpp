#include "tonvex/commands/weapon/LaserEndCommand.h"

#include "tonvex/bombs/Laser.h"
#include "tonvex/items/weapons/LaserGunProp.h"

namespace tonvex {

void LaserEndCommand::execute() {
    if (runs_++ < Laser::SHOW_RUNS) return;
    auto hold = strongRef();  // the dispose below drops the chain's hold on it
    if (auto shot = std::move(laser_)) {
        shot->removeBeam();
        auto gun = shot->lasergun();
        shot->deleFire();
        if (gun) {
            // A gun put away meanwhile has moved on to another shot or to nothing.
            if (gun->laser == shot) gun->laser.reset();
            gun->renewRobot();
            gun->resetPlayMc();
            gun->countWeapon();
        }
    }
    dispose();
}

}  // namespace tonvex
