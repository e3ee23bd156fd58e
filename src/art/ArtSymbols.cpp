#include "art/ArtSymbols.h"

#include "art/robots/RobotArt.h"
#include "art/symbols/AimMarker.h"
#include "runtime/display/Library.h"

namespace art {

void registerSymbols() {
    static bool done = false;
    if (done) return;
    done = true;
    // Families register here as they are drawn.
    RobotArt::registerSymbols();
    rt::Library::registerSymbol(AimMarker::NAME, &AimMarker::make);
}

}  // namespace art
