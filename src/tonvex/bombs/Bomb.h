#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/system/Delegate.h"
#include "tonvex/bombs/AbstractBomb.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace tonvex {

class GameEngine;
class HitMove;

// A bomb on the board: a fuse of 61 counted ticks, then a cross-shaped blast of `bombPow`
// cells per arm whose flames burn 16 more frames; it can be set off early ("_Blast"), kicked
// and thrown. While ticking or flying the scheduler's bomb list holds it; while burning, the
// blast list. Its board entry is only ever cleared or moved when it holds this very bomb.
class Bomb : public AbstractBomb {
public:
    using Step = rt::Delegate<>;
    using Mover = rt::Delegate<double>;

    static constexpr const char* BLAST_EVENT = "_Blast";
    static constexpr int FLAME_RUNS = 16;
    static constexpr int JUMP_SPEED = 10;  // pixels a tick after a jump table

    // A bomb without owner that is not placed: the board and movement tests' plain bomb.
    explicit Bomb(const std::shared_ptr<Game>& game);
    Bomb(const std::shared_ptr<Game>& game, std::shared_ptr<AbstractRobot> owner);
    ~Bomb() override;

    // A bomb of the owner placed on the cell (init).
    static std::shared_ptr<Bomb> create(const std::shared_ptr<Game>& game,
                                        const std::shared_ptr<AbstractRobot>& owner, int x, int y);

    static int blastTime() { return NORMAL_BLAST_TIME; }

    void shootFunc();
    void bombEngine();
    void downAfoul(double speed);
    void upAfoul(double speed);
    void leftAfoul(double speed);
    void rightAfoul(double speed);
    // The mover for a facing: -1 up and left, +1 down and right, in `sign`.
    Mover moverFor(const std::string& facing, int& sign);
    const std::shared_ptr<HitMove>& hitMove() const { return _hitMove; }
    bool isMovedByBasket() const { return _isMovedByBasket; }
    void isMovedByBasket(bool v) { _isMovedByBasket = v; }
    void resetMap();
    virtual void init(int x, int y);
    const Mover& shootFuncDeputize() const { return _shootFuncDeputize; }
    void shootFuncDeputize(Mover m) { _shootFuncDeputize = std::move(m); }
    virtual void setBombPow();
    void dispose() override;
    // On a jump table that does not lie in the owner's cell: the flight turns to the table's
    // direction at 10 pixels a tick, and the blast will also hit the owner.
    void changeBombDirection();
    void startFly();
    void deleFire();
    virtual void ended();
    virtual void blastMode();
    std::vector<Step>& engineArr() { return _engineArr; }
    // Puts the bomb on another cell (cell, position, display row); the board has moved its entry.
    virtual void moveBombPos(int x, int y);
    int leavingsTime() const { return _blastTime - _time; }
    void blastHandle(rt::Event& e);
    void takeCount();
    void kickedFly();
    void bombPos();
    void motionEnd() override;
    int bombPow() const { return _bombPow; }
    void bombPow(int cells) { _bombPow = cells; }
    void shootSpeed(int speed) { _shootSpeed = speed; }
    int shootSpeed() const { return _shootSpeed; }
    virtual void setBombMc() { _bombMc = "bomb0"; }
    virtual void setMapInfo();
    void setBlastMc() { _blastMc = "exp0"; }
    void resetEngine();
    void resetDisplay() override;
    virtual void setBombPosition(int x, int y);
    virtual void blast();
    virtual void addBombSound();
    virtual void creatMc();

    int registeredX() const { return _regX; }
    int registeredY() const { return _regY; }
    // Cells the flames reached, the bomb's own first.
    const std::vector<CellPos>& blastArr() const { return _blastArr; }
    bool hasBlasted() const { return _blasted; }

    bool hitself = false;

protected:
    static constexpr int NORMAL_BLAST_TIME = 60;

    // A flame piece of "exp0" stopped at `frame`, `cells` cells from the bomb art along (dx, dy).
    void addFlame(int frame, int cells, int dx, int dy);
    std::shared_ptr<GameEngine> engine() const;

    int _bombPow = 1;
    int _time = 0;
    int _blastTime = NORMAL_BLAST_TIME;
    int _continueTime = 0;
    std::vector<CellPos> _blastArr;
    std::vector<Step> _engineArr;
    std::shared_ptr<HitMove> _hitMove;
    Mover _shootFuncDeputize;
    int _shootSpeed = 0;
    bool _isMovedByBasket = false;
    std::string _bombMc = "bomb0";
    std::string _blastMc = "exp0";
    int _regX = 0;
    int _regY = 0;
    bool _blasted = false;
    std::shared_ptr<rt::MovieClip> _bombArt;
};

using BombPtr = std::shared_ptr<Bomb>;

}  // namespace tonvex
