#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

class AIInteractiveController;
class FSMAIControl;

// A computer player's robot: synthetic-key input, and a list of brain functions run before its
// own tick.
class AIRobot : public AbstractRobot {
public:
    static std::shared_ptr<AIRobot> create(const std::shared_ptr<Game>& game, int robotNum,
                                           const std::shared_ptr<AbstractPlayer>& player,
                                           int cloth);

    void robotEngine() override;
    void clearEngineArr() override;

    void addAiFunc(const Func& f);
    void deleAiFunc(const Func& f);
    // The probe cell of a robot moving the way of the synthetic key code: 5 pixels inside its
    // trailing edge, so it counts as arrived only once it nearly lies on the cell.
    int getXGrid(int code) const;
    int getYGrid(int code) const;
    void say(const std::string& text);
    std::shared_ptr<AIInteractiveController> synthetic() const;

    // The brain of the robot's player, while it has one.
    std::shared_ptr<FSMAIControl> brain() const;
    void brainStop() override;
    void brainStart() override;

    std::vector<Func> _aiFuncArr;

    AIRobot(const std::shared_ptr<Game>& game, int robotNum,
            const std::shared_ptr<AbstractPlayer>& player, int cloth);

protected:
    void init() override;
    void initInteractiveController() override;
    int robotLayer() const override { return 3; }
};

}  // namespace tonvex
