/*
 * Passes both stages of a stopped star to inherited helpers.
 */
#include "tonvex/bombs/NinjialBomb.h"

namespace tonvex {

void NinjialBomb::blast() {
    blastAhead();
}

void NinjialBomb::ended() {
    fadeEnded();
}

}  // namespace tonvex
