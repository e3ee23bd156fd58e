#pragma once
#include <memory>

#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

// A computer player's robot: synthetic-key input for its brain, on the computer robots' layer.
class AIRobot : public AbstractRobot {
public:
    static std::shared_ptr<AIRobot> create(const std::shared_ptr<Game>& game, int robotNum,
                                           const std::shared_ptr<AbstractPlayer>& player,
                                           int cloth);

    AIRobot(const std::shared_ptr<Game>& game, int robotNum,
            const std::shared_ptr<AbstractPlayer>& player, int cloth);

protected:
    void initInteractiveController() override;
    int robotLayer() const override { return 3; }
};

}  // namespace tonvex
