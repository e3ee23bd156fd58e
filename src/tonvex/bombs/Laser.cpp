/*
 * Fires a beam in two stages: create() hangs an empty container on the owner's view and queues a
 * command, and trace() later draws the pieces and hits what they cross. The container's origin is
 * the gun point, so pieces are placed by their distance from it, while cell edges are compared in
 * board pixels through boardPos_.
 */
#include "tonvex/bombs/Laser.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/MovieClip.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/commands/weapon/LaserPlayCommandChain.h"
#include "tonvex/commands/weapon/ShootLaserCommand.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"
#include "tonvex/gameengine/robot/RobotView.h"
#include "tonvex/items/weapons/LaserGunProp.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

namespace {
constexpr int C = TonvexConst::GRID_WIDTH;

// The "laserCartoon" frames of the start, middle and end pieces along a beam direction.
struct Frames {
    int start, middle, end;
};
// The last case takes whatever is not right, left or down, so a zero direction also gets the
// upward frames.
Frames framesFor(const rt::Point& d) {
    if (d.x > 0) return {1, 2, 3};
    if (d.x < 0) return {10, 11, 12};
    if (d.y > 0) return {6, 5, 4};
    return {9, 8, 7};
}
}  // namespace

Laser::Laser(const std::shared_ptr<Game>& game, const std::shared_ptr<LaserGunProp>& gun)
    : AbstractBomb(game, gun ? gun->robot() : nullptr), gun_(gun) {}

std::shared_ptr<Laser> Laser::create(const std::shared_ptr<Game>& game,
                                     const std::shared_ptr<LaserGunProp>& gun) {
    auto shot = std::make_shared<Laser>(game, gun);
    auto owner = shot->robot();
    // The caller still gets a shot here, but one with no direction, place on the display, queued
    // command or sound.
    if (!gun || !owner || !owner->view || !owner->view->container()) return shot;
    shot->direct_ = gun->laserDirect();
    const rt::Point& at = gun->laserPos();
    shot->container()->setX(at.x);
    shot->container()->setY(at.y);
    owner->view->container()->addChild(shot->container());
    // The container lies inside the owner's, so the view's position is added to get board pixels:
    // a gun point of (20, 10) on a view at (120, 80) gives (140, 90). It is worked out once, at
    // firing.
    shot->boardPos_ = {at.x + owner->view->xPos(), at.y + owner->view->yPos()};
    auto chain = std::make_shared<LaserPlayCommandChain>();
    chain->addCommand(std::make_shared<ShootLaserCommand>(shot));
    // Replaces the previous shot's chain, left empty there.
    if (auto engine = owner->inEngineArr()) engine->addCommand(chain);
    SoundManger::getInstance()->creatSound("useLaserShoot");
    return shot;
}

// The distance follows the direction's sign: 6 along (-1, 0) puts the piece at x = -6.
std::shared_ptr<rt::MovieClip> Laser::piece(int frame, double along) {
    auto clip = SafeAttach::clip(BEAM_ART);
    clip->gotoAndStop(frame);
    clip->setX(direct_.x * along);
    clip->setY(direct_.y * along);
    if (container()) container()->addChild(clip);
    return clip;
}

void Laser::trace() {
    auto board = map();
    if (!board || !robot_ || !robot_->view) return;
    auto hold = strongRef();
    const Frames frames = framesFor(direct_);
    piece(frames.start, 0);
    const int dx = static_cast<int>(direct_.x), dy = static_cast<int>(direct_.y);
    const int c0 = robot_->view->xGrid(), r0 = robot_->view->yGrid();
    const bool horizontal = dx != 0;
    double length = 0;
    // The walk starts at 0, so the owner's own cell is the first one tested.
    for (int i = 0; i < TonvexConst::MAP_WIDTH; ++i) {
        const int x = c0 + i * dx, y = r0 + i * dy;
        // Running off the board ends the beam without an end piece; that is drawn only at a
        // blocking cell.
        if (Map::isOutofScene(x, y)) break;
        if (board->isEmpty(x, y) || !board->getRobot(x, y).empty()) {
            // One middle piece serves the whole beam: it is made at the first open cell and
            // stretched again for each further one.
            if (!middle_) middle_ = piece(frames.middle, START_WIDTH);
            // The far edge of the cell, seen from the owner.
            const double far =
                horizontal ? (dx > 0 ? (x + 1) * C : x * C) : (dy > 0 ? (y + 1) * C : y * C);
            // Firing right from 110 to a far edge at 200 gives 200 - 110 - 6 = 84, which with the
            // 6 of the start piece ends on the edge. Firing left or up, the 6 is added to the
            // distance instead.
            const double from = horizontal ? boardPos_.x : boardPos_.y;
            const bool forward = dx > 0 || dy > 0;
            // Drawn no shorter than nothing: a gun point past the own cell's edge would
            // turn the piece round.
            length = std::max(
                0.0, forward ? far - from - START_WIDTH : std::abs(far - from) + START_WIDTH);
            if (horizontal)
                middle_->setWidth(length);
            else
                middle_->setHeight(length);
            hitRobotUnderPoint(x, y, false);
            hitItem(x, y);
            continue;
        }
        // The end piece follows the middle, at 84 + 6 = 90 in the example above, or directly after
        // the start piece when the very first cell blocks.
        end_ = piece(frames.end, middle_ ? length + START_WIDTH : START_WIDTH);
        // What blocks the beam is hit too, before the walk ends.
        hitItem(x, y);
        break;
    }
}

void Laser::removeBeam() {
    if (container())
        if (auto* parent = container()->parent()) parent->removeChild(container().get());
}

// With robot_ gone, a later trace() returns at once, drawing and hitting nothing.
void Laser::deleFire() {
    robot_.reset();
    gun_.reset();
}

}  // namespace tonvex
