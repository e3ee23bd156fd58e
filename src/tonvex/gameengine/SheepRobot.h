#pragma once
#include <memory>

#include "runtime/system/MainLoop.h"
#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace tonvex {

// A sheep: a creature of the board built on the robot classes, with no player and no input.
// It shows for one cycle of its animation, then hides and shows up again 5 s later at a random
// cell off its row and column and off the two outer rings; water slides carry it and a black
// hole swallows it, after which it comes back the same way. Hits, hazards and quicksand pass
// it by. With n sheep on the board each one's step runs every n-th frame.
class SheepRobot : public AbstractRobot {
public:
    static constexpr int REAPPEAR_MS = 5000;
    static constexpr double RESISTANCE = 1.6;

    SheepRobot(const std::shared_ptr<Game>& game, int characterNum);
    ~SheepRobot() override;
    // Builds the sheep and stands it on cell (x, y).
    static std::shared_ptr<SheepRobot> create(const std::shared_ptr<Game>& game, int characterNum,
                                              int x, int y);

    void initEngine() override;
    void robotEngine() override;
    // To a random free cell of columns 2 to 14 and rows 2 to 12, off its own row and column;
    // it stays where it is when there is none.
    void randomPosition();
    void fall() override;
    void dispose() override;

    const std::shared_ptr<rt::MovieClip>& animation() const { return sheepMc_; }
    bool hidden() const;

protected:
    void init() override;

private:
    void onFrame(rt::Event&);
    void reappear();
    GameEngine::Handler step() { return GameEngine::Handler(this, &SheepRobot::robotEngine); }

    std::shared_ptr<rt::MovieClip> sheepMc_;
    rt::MainLoop::TimerId reappearTimer_ = 0;
};

}  // namespace tonvex
