#pragma once
#include <memory>
#include <vector>

#include "tonvex/bombs/Bomb.h"
#include "tonvex/items/AbstractItem.h"
#include "tonvex/maps/Box.h"
#include "tonvex/maps/platform/AbstractPlatForm.h"
#include "tonvex/maps/platform/Tractor.h"

namespace rt {
class Shape;
}

namespace tonvex {

class AbstractPlayer;
class AbstractRobot;
class Game;
class LavaOrgan;
class Piranha;
class QuickSand;

// One board cell: what stands on it, who is registered on it, its flame flag and paint, the
// hazards that cover it and the map builder's values.
class Grid {
public:
    Grid(const std::shared_ptr<Game>& game, int column, int row);
    ~Grid();
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    BoxPtr box;
    BombPtr bomb;
    TractorPtr tramcar;
    AbstractPlatFormPtr platForm;
    AbstractItemPtr prop;
    bool fire = false;
    std::shared_ptr<QuickSand> quickSandOrgan;
    std::shared_ptr<LavaOrgan> lavaOrgan;
    std::shared_ptr<Piranha> piranha;
    // Top-left corner in the board layer, where the paint is drawn.
    int x;
    int y;
    double resistance = 0.6;
    double allNull = 0;
    double fixedBox = 0;
    int fixedBoxMc = 0;
    double unfixedBox = 0;
    int area = -1;
    int midBox = -1;

    // A box, a bomb, a mine cart or a floor tile stands here.
    bool isBlock() const;
    // No box, no bomb and no mine cart (floor tiles, items, robots and paint do not count).
    bool isEmpty() const;
    // The box, else the bomb, else the cart, else the floor tile; null when none.
    AbstractObjectPtr item() const;

    void setRobot(const std::shared_ptr<AbstractRobot>& robot);
    void deleRobot(const std::shared_ptr<AbstractRobot>& robot);
    // The registered robots that still exist, in registration order. A copy, so callers may
    // change registrations while going through it.
    std::vector<std::shared_ptr<AbstractRobot>> getRobot() const;
    // The same without a copy, for the frame loop: whether one of them exists, and a visit to
    // each of them, which must not change the cell's registrations.
    bool hasRobot() const;
    template <class Visit>
    void eachRobot(Visit&& visit) const {
        for (const auto& held : robots_)
            if (auto robot = held.lock()) visit(robot);
    }

    void deleProp() { prop.reset(); }
    void deleItem();
    void deleTramcar() { tramcar.reset(); }

    // Covers the cell in the player's paint colour: a 30 x 30 square at alpha 0.8 on the run's
    // background layer, made on first use. The same player again draws nothing; another player
    // recolours the square.
    void paint(const std::shared_ptr<AbstractPlayer>& player);
    // Takes the square off the background layer and forgets the painter.
    void clearPaint();

    std::shared_ptr<AbstractPlayer> curPaintedPlayer() const { return curPaintedPlayer_.lock(); }

    // Disposes the box, floor tile, item and cart; bombs and robots belong to others.
    void dispose();

private:
    std::weak_ptr<Game> game_;
    // Registrations do not own the robots: a robot freed without leaving its cell drops out.
    std::vector<std::weak_ptr<AbstractRobot>> robots_;
    std::weak_ptr<AbstractPlayer> curPaintedPlayer_;
    std::shared_ptr<rt::Shape> paintSquare_;
};

using GridPtr = std::shared_ptr<Grid>;

}  // namespace tonvex
