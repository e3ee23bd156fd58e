#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/geom/Point.h"

namespace tonvex {

class AbstractBomb;
class AbstractItem;
class AbstractWeapon;

// The state record of one robot. Fields are public: items, weapons, hazards and the computer
// players read and write them directly.
class RobotModel {
public:
    RobotModel();

    // Back to the start values of a fresh robot (construction and every relive), the own
    // velocity from the game data. The character, the damping, the coins carried, the weapon
    // name and the shield are kept.
    void initModel();

    // The damped motion of one frame. A held direction adds the velocity on its axis and zeroes
    // the other; with nothing held the kept speed decays.
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void moveStop();

    void dispose();

    int currentX = 0;
    int currentY = 0;
    // Unset until the first position update, so that update always does its work.
    std::string currentState;
    std::string currentVehicle;
    bool positionKnown = false;
    int currentRow = 0;
    int robotNum = -1;
    std::string state;
    std::string robotDirect;
    std::string vehicle;
    std::string weapon;
    int allowBomb = 1;
    int bombNum = 0;
    std::vector<std::shared_ptr<AbstractBomb>> bombArr;
    int bombPow = 1;
    double robotVelocity = 0;
    double velocity = 0;
    // Taken from the start cell by the robot; the cells all hold 0.6.
    double resistance = 0.6;
    rt::Point speed;
    std::vector<std::string> movArr;
    int footMcNum = 1;
    int coinsNum = 0;
    int paintedNum = 0;
    std::vector<std::shared_ptr<AbstractItem>> propArr;
    std::vector<std::shared_ptr<AbstractWeapon>> weaponPropArr;
    std::shared_ptr<AbstractItem> shieldObj;
    // The kicking shoes taken last; they live as long as their kick.
    std::shared_ptr<AbstractItem> propDelay;
    std::string slideDirect;
    double slideSpeed = 0;
    bool hitSlideTable = false;
    bool inWaterSlide = false;

private:
    // One frame along an axis: `sign` is +1 or -1 for the push, 0 for none.
    void step(double& along, double& across, int sign);
};

}  // namespace tonvex
