#include "art/ArtSymbols.h"

namespace art {

void registerSymbols() {
    static bool done = false;
    if (done) return;
    done = true;
    // Families register here as they are drawn.
}

}  // namespace art
