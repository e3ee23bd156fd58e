#pragma once
#include <cstdint>
#include <vector>

#include "art/sound/Envelope.h"
#include "art/sound/PitchSweep.h"
#include "art/sound/StateVariableFilter.h"

namespace art::sound {

// Enveloped noise through a resonant filter whose cutoff can sweep: booms, hisses, whooshes,
// snares and hats. `grainHz` above zero holds each noise value for a while (rougher, grittier).
struct NoiseBurst {
    double gate = 0.1;
    Envelope envelope{};
    StateVariableFilter::Mode filter = StateVariableFilter::Mode::LowPass;
    PitchSweep cutoff{.from = 8000.0, .to = 8000.0};
    double q = 0.7;
    double grainHz = 0.0;
    double flutterHz = 0.0;     // amplitude flutter, as in a flame's roar
    double flutterDepth = 0.0;  // 0..1
    float gain = 1.0f;
    uint32_t seed = 0x1234567u;

    double seconds() const { return envelope.length(gate); }
    std::vector<float> render() const;
};

}  // namespace art::sound
