#include "art/ArtSymbols.h"

#include "art/robots/RobotArt.h"

namespace art {

void registerSymbols() {
    static bool done = false;
    if (done) return;
    done = true;
    // Families register here as they are drawn.
    RobotArt::registerSymbols();
}

}  // namespace art
