#pragma once
#include <memory>

#include "tonvex/gameengine/robot/AbstractRobot.h"

namespace tonvex {

class PersonInteractiveController;

// A human player's robot: keyboard input on the game's stage (synthetic keys when its player
// is brain-driven), and lives on its player.
class PersonRobot : public AbstractRobot {
public:
    static std::shared_ptr<PersonRobot> create(const std::shared_ptr<Game>& game, int robotNum,
                                               const std::shared_ptr<AbstractPlayer>& player,
                                               int cloth);

    void addLife() override;
    void minLife() override;
    std::shared_ptr<PersonInteractiveController> keyboard() const;

    // Only create() makes one; public for std::make_shared.
    PersonRobot(const std::shared_ptr<Game>& game, int robotNum,
                const std::shared_ptr<AbstractPlayer>& player, int cloth);

protected:
    void initInteractiveController() override;
};

}  // namespace tonvex
