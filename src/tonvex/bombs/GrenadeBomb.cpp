/*
 * Lays a bomb on a target cell fixed at construction, whatever coordinates the base class passes
 * to the position hook. It takes the cell's board entry only when no bomb holds it, and leaves the
 * bomb list before the common blast runs.
 */
#include "tonvex/bombs/GrenadeBomb.h"

#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/maps/Map.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

GrenadeBomb::GrenadeBomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> thrower,
                         int x, int y)
    : Bomb(game, std::move(thrower)), target_{x, y} {}

std::shared_ptr<GrenadeBomb> GrenadeBomb::create(const std::shared_ptr<Game>& game,
                                                 const std::shared_ptr<AbstractRobot>& thrower,
                                                 int x, int y) {
    auto bomb = std::make_shared<GrenadeBomb>(game, thrower, x, y);
    bomb->init(x, y);
    return bomb;
}

void GrenadeBomb::setBombPosition(int, int) {
    xPos(target_.x * TonvexConst::GRID_WIDTH);
    yPos(target_.y * TonvexConst::GRID_WIDTH);
}

void GrenadeBomb::setMapInfo() {
    auto board = map();
    // The registered cell is set even when another bomb keeps the entry, so these coordinates
    // alone don't prove that the board holds this grenade.
    _regX = target_.x;
    _regY = target_.y;
    if (board && !board->getBomb(target_.x, target_.y)) resetMap();
}

void GrenadeBomb::addBombSound() {
    SoundManger::getInstance()->creatSound("bomb");
}

void GrenadeBomb::blast() {
    if (auto e = engine()) e->removeBombHandler(GameEngine::key(this));
    Bomb::blast();
}

}  // namespace tonvex
