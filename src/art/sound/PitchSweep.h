#pragma once

namespace art::sound {

// A frequency that glides from `from` to `to` over `seconds` (exponentially, so the glide is even
// in pitch), then stays at `to`. A zero duration holds `from`.
struct PitchSweep {
    double from = 440.0;
    double to = 440.0;
    double seconds = 0.0;

    double at(double t) const;
};

}  // namespace art::sound
