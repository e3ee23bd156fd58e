#pragma once
#include <memory>
#include <vector>

#include "tonvex/gameengine/ai/astar/Node.h"
#include "tonvex/maps/Grid.h"

namespace tonvex {

class CheckPoint;
class SheepRobot;

// The board of one level: 17 x 15 cells addressed by column, then row, and one path-search node
// per cell.
//
// Every cell argument may lie off the board (or the board may be disposed): such a cell reads as
// a fixed wall with nothing in it. isOutofScene is true, isEmpty and isBlock are false (as for
// any cell off the board), object getters answer null, the robot list is empty, the builder's
// wall value reads 1, and every update changes nothing.
class Map {
public:
    static constexpr double FIRE_COST = 50;

    explicit Map(const std::shared_ptr<Game>& game);
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // mapArr[column][row]; nodes likewise. Both are empty after dispose().
    std::vector<std::vector<GridPtr>> mapArr;
    std::vector<std::vector<NodePtr>> nodes;
    std::vector<std::shared_ptr<CheckPoint>> checkPoint;
    std::vector<std::shared_ptr<SheepRobot>> sheepsArr;

    std::shared_ptr<Game> game() const { return game_.lock(); }

    void dispose();

    // --- queries
    static bool isOutofScene(int x, int y);
    bool isBlock(int x, int y) const;
    bool isEmpty(int x, int y) const;
    AbstractObjectPtr getItem(int x, int y) const;
    BoxPtr getBox(int x, int y) const;
    BombPtr getBomb(int x, int y) const;
    TractorPtr getTramcar(int x, int y) const;
    AbstractPlatFormPtr getPlatForm(int x, int y) const;
    AbstractItemPtr getProp(int x, int y) const;
    bool getFire(int x, int y) const;
    double getResistance(int x, int y) const;
    GridPtr getGrid(int x, int y) const;
    NodePtr getNode(int x, int y) const;
    // The robots registered on the cell that still exist: a copy, which callers may go through
    // while registrations change.
    std::vector<std::shared_ptr<AbstractRobot>> getRobot(int x, int y) const;
    // The same without a copy (see Grid::eachRobot).
    bool hasRobot(int x, int y) const;
    template <class Visit>
    void eachRobot(int x, int y, Visit&& visit) const {
        if (const Grid* g = cell(x, y)) g->eachRobot(visit);
    }
    int getPaintedNum(const std::shared_ptr<AbstractPlayer>& player) const;
    double getNull(int x, int y) const;
    double getFixedBox(int x, int y) const;
    int getFixedBoxMc(int x, int y) const;
    double getUnfixedBox(int x, int y) const;
    int getArea(int x, int y) const;
    int getMidBox(int x, int y) const;

    // --- updates
    // Stores a box (blocking the node), an item or a floor tile, and moves it to (30 x, 30 y).
    void addItem(const BoxPtr& box, int x, int y);
    void addItem(const AbstractItemPtr& item, int x, int y);
    void addItem(const AbstractPlatFormPtr& tile, int x, int y);
    void addProp(int x, int y, const AbstractItemPtr& item);
    void deleProp(int x, int y);
    // Stores the bomb, blocks the node and raises the path costs its blast will reach.
    void addBomb(int x, int y, const BombPtr& bomb);
    // Clears the cell's bomb entry only when it is this bomb; an empty cell frees its node.
    void deleBomb(int x, int y, const BombPtr& bomb);
    // Moves this bomb's entry from the first cell to the second and tells it its new cell;
    // nothing when the first cell does not hold this bomb.
    void moveBomb(int fromX, int fromY, int toX, int toY, const BombPtr& bomb);
    // Clears the box and the bomb of the cell; the node keeps its flag.
    void deleteItem(int x, int y);
    void setTramcar(int x, int y, const TractorPtr& cart);
    void deleTramcar(int x, int y);
    void setRobot(int x, int y, const std::shared_ptr<AbstractRobot>& robot);
    void deleRobot(int x, int y, const std::shared_ptr<AbstractRobot>& robot);
    void setFire(int x, int y, bool on);
    void setResistance(int x, int y, double value);
    void setNodeCost(int x, int y, double factor);
    void setNodeDirection(int x, int y, const std::string& direction);
    void blockNode(int x, int y, bool blocked);
    // Clears the paint of every cell painted by the player; other players' paint stays.
    void clearPlayerPaintedGrid(const std::shared_ptr<AbstractPlayer>& player);
    void setNull(int x, int y, double value);
    void setFixedBox(int x, int y, double value);
    void setFixedBoxMc(int x, int y, int value);
    void setUnfixedBox(int x, int y, double value);
    void setArea(int x, int y, int value);
    void setMidBox(int x, int y, int value);

    // Items drawn from the run's level list on up to `count` distinct free cells; nothing when
    // the list is empty.
    void createRamdonProp(int count = 2);
    // Coins on up to `count` distinct free cells.
    void createCoins(int count);

    void setCheckPoint(const std::shared_ptr<CheckPoint>& point);
    // Hooks through which a path follower reports its path and its end; they draw nothing.
    void drawPath(const std::vector<NodePtr>& path, const std::shared_ptr<AbstractPlayer>& player);
    void clearPath(const std::shared_ptr<AbstractPlayer>& player);
    void addSheep(const std::shared_ptr<SheepRobot>& sheep);
    void deleteSheep(const std::shared_ptr<SheepRobot>& sheep);
    // The sheep go with the level: at its end, and at the latest with the board.
    void disposeSheep();

private:
    Grid* cell(int x, int y) const;
    Node* node(int x, int y) const;
    // Free cells for random placement: columns 1 to 16, rows 1 to 14, not blocked, no item, no
    // robot registered, not under quicksand.
    std::vector<CellPos> randomCandidates() const;
    // Up to `count` distinct cells drawn from the candidates.
    std::vector<CellPos> drawFreeCells(int count) const;
    void raiseBlastCosts(int x, int y, int power);

    std::weak_ptr<Game> game_;
};

using MapPtr = std::shared_ptr<Map>;

}  // namespace tonvex
