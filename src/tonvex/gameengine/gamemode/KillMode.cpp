/*
 * Feeds the player's knock-out tally into the shared time-up compare.
 */
#include "tonvex/gameengine/gamemode/KillMode.h"

#include "tonvex/gameengine/AbstractPlayer.h"

namespace tonvex {

int KillMode::count(const AbstractPlayer& player) const {
    return player.killNum();
}

}  // namespace tonvex
