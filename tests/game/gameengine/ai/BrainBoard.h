#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/gameengine/robot/RobotBoard.h"
#include "tonvex/GameModel.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/ai/FSMAIControl.h"
#include "tonvex/gameengine/ai/FSMMachine.h"
#include "tonvex/gameengine/ai/state/AbstractState.h"
#include "tonvex/items/AbstractItem.h"

namespace aitest {

// The robot board with what a brain needs: the mode's enemy class, the settings' mode and
// difficulty (put back afterwards), items and bombs placed by hand, and brains released at the
// end.
class BrainBoard : public robottest::RobotBoard {
protected:
    void SetUp() override {
        RobotBoard::SetUp();
        mode_ = tonvex::GameModel::gameMode();
        difficulty_ = tonvex::GameModel::difficulty();
        setting("arcade", "hard");
    }
    void TearDown() override {
        for (auto& b : brains) b->del();
        brains.clear();
        for (auto& b : bombs) game->map->deleBomb(b->xGrid(), b->yGrid(), b);
        bombs.clear();
        items.clear();
        tonvex::GameModel::gameMode(mode_);
        tonvex::GameModel::difficulty(difficulty_);
        RobotBoard::TearDown();
    }

    void setting(const std::string& mode, const std::string& difficulty) {
        tonvex::GameModel::gameMode(mode);
        tonvex::GameModel::difficulty(difficulty);
        game->gameMode = mode;
        game->allAttactRobot = mode == "arcade" ? "PersonRobot" : "AbstractRobot";
    }

    // A brain for the robot, handed to its player as the real players do.
    std::shared_ptr<tonvex::FSMAIControl> brainFor(const std::shared_ptr<tonvex::AIRobot>& robot,
                                                   int answerTime = 0) {
        const std::string& d = tonvex::GameModel::difficulty();
        auto brain =
            tonvex::FSMAIControl::create(robot, answerTime, tonvex::Game::aiItemClasses(d), 0, d);
        if (auto p = std::dynamic_pointer_cast<tonvex::AIPlayer>(robot->player()))
            p->fsmAIController = brain;
        brains.push_back(brain);
        return brain;
    }

    // A computer robot on the cell with a brain that decides only when the test asks.
    tonvex::FSMAIControl& idleBrain(tonvex::CellPos at) {
        robot = computer(at);
        auto brain = brainFor(robot);
        brain->stop();
        return *brain;
    }

    template <class S = tonvex::AbstractState>
    static std::shared_ptr<S> state(const tonvex::FSMAIControl& brain, const char* name) {
        return std::dynamic_pointer_cast<S>(brain.machine->transState(name));
    }

    std::shared_ptr<tonvex::AbstractItem> item(const std::string& kind, int x, int y) {
        auto it = std::make_shared<tonvex::AbstractItem>(game);
        it->kind(kind);
        game->map->addItem(it, x, y);
        items.push_back(it);
        return it;
    }

    std::shared_ptr<tonvex::Bomb> bomb(int x, int y, int power) {
        auto b = std::make_shared<tonvex::Bomb>(game);
        b->bombPow(power);
        b->xPos(x * 30);
        b->yPos(y * 30);
        game->map->addBomb(x, y, b);
        bombs.push_back(b);
        return b;
    }

    std::shared_ptr<tonvex::AIRobot> robot;
    std::vector<std::shared_ptr<tonvex::FSMAIControl>> brains;
    std::vector<std::shared_ptr<tonvex::Bomb>> bombs;
    std::vector<std::shared_ptr<tonvex::AbstractItem>> items;

private:
    std::string mode_, difficulty_;
};

}  // namespace aitest
