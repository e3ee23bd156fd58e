#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tonvex/gameengine/ai/FSMAIControl.h"

namespace tonvex {

class StateSpeed;

// The brain of a computer robot in the race: it heads from one of its own shown check points to
// the next and strikes at robots on the way. Its machine holds the attack, item, box and race
// states, the race state by default; every state decides by the race rule.
class SpeedAIControl : public FSMAIControl {
public:
    // The chance that a scan lists only human robots as enemies.
    static constexpr double HARD_ATTACK_PERSON_RATE = 0.7;
    static constexpr double ATTACK_PERSON_RATE = 0.3;

    static std::shared_ptr<SpeedAIControl> create(const std::shared_ptr<AbstractRobot>& robot,
                                                  int answerTime,
                                                  std::vector<std::string> allowedItems,
                                                  double randomActionNum,
                                                  const std::string& difficulty);

    SpeedAIControl(int answerTime, std::vector<std::string> allowedItems, double randomActionNum);

    // Every hittable robot of the run (or only the human ones) wherever it is on the board, the
    // first shown check point of this robot, and the danger its own attacks queued.
    void updatePerceptions() override;
    bool racing() const override { return true; }

    std::shared_ptr<StateSpeed> speedState;
    double attackPersonRate;

protected:
    void initStates() override;
};

}  // namespace tonvex
