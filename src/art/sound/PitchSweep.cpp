/*
 * Interpolates by ratio, so 200 to 800 Hz passes 400 halfway; a non-positive end also holds
 * `from`.
 */
#include "art/sound/PitchSweep.h"

#include <cmath>

namespace art::sound {

double PitchSweep::at(double t) const {
    if (seconds <= 0.0 || from <= 0.0 || to <= 0.0) return from;
    if (t <= 0.0) return from;
    if (t >= seconds) return to;
    return from * std::pow(to / from, t / seconds);
}

}  // namespace art::sound
