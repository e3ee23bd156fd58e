/*
 * Compares the robot's cell with each check point on the board's list and, on a match, calls hit()
 * with the robot's number on the members of that point's group. Other cells cause no hit.
 */
#include "tonvex/commands/robot/SpeedBannerCommand.h"

#include <vector>

#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/maps/Map.h"
#include "tonvex/maps/platform/CheckPoint.h"

namespace tonvex {

void SpeedBannerCommand::execute() {
    auto robot = this->robot();
    auto board = robot ? robot->map() : nullptr;
    if (!board || !robot->view) return;
    const int x = robot->view->xGrid(), y = robot->view->yGrid();
    // Copies: a passage shows and hides check points.
    const auto points = board->checkPoint;
    for (const auto& point : points) {
        if (!point || point->xGrid() != x || point->yGrid() != y) continue;
        const auto group = point->checkPointArr;
        // Members are held weakly; one that no longer exists is skipped.
        for (const auto& member : group)
            if (auto p = member.lock()) p->hit(robot->robotNum());
    }
}

}  // namespace tonvex
