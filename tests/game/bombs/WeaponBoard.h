#pragma once
#include <memory>
#include <string>

#include "game/bombs/BombBoard.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/RobotController.h"
#include "tonvex/gameengine/robot/RobotModel.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/AbstractWeapon.h"
#include "tonvex/utils/RobotState.h"

namespace bombtest {

// The bomb board for weapon tests: robots armed in a facing, targets that stand still and
// can be hit at once, the fire key pressed and released.
class WeaponBoard : public BombBoard {
protected:
    void fire() {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }
    template <class T>
    std::shared_ptr<T> equip(const std::shared_ptr<tonvex::AbstractRobot>& r,
                             const std::string& facing) {
        auto w = tonvex::AbstractItem::make<T>(game, r->view->xGrid(), r->view->yGrid());
        frames(1);
        face(r, facing);
        return w;
    }
    void face(const std::shared_ptr<tonvex::AbstractRobot>& r, const std::string& facing) {
        r->view->setRobotMc(r->model->robotNum, facing);
    }
    // A computer robot that stands still and can be hit at once.
    std::shared_ptr<tonvex::AIRobot> target(tonvex::CellPos at, int robotNum = 1) {
        auto r = hittable(ai(at, robotNum));
        r->brainStop();
        return r;
    }
    // Knocked out, or already gone after the knock-out.
    static bool dead(const std::shared_ptr<tonvex::AbstractRobot>& r) {
        return !r->model || r->model->state == tonvex::RobotState::DEAD;
    }
};

}  // namespace bombtest
