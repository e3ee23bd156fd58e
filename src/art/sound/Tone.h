#pragma once
#include <cstdint>
#include <vector>

#include "art/sound/Envelope.h"
#include "art/sound/Oscillator.h"
#include "art/sound/PitchSweep.h"

namespace art::sound {

// One enveloped oscillator note: the building block of blips, beeps, sweeps and instrument notes.
// Written as an aggregate so recipes read as a list of settings.
struct Tone {
    Waveform wave = Waveform::Sine;
    PitchSweep pitch{};
    double gate = 0.1;  // seconds the note is held before its release
    Envelope envelope{};
    double pulseWidth = 0.5;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double vibratoDelay = 0.0;  // vibrato fades in over this time
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;  // 0..1
    double lowPassHz = 0.0;     // 0 leaves the tone unfiltered
    float gain = 1.0f;
    uint32_t seed = 1;

    double seconds() const { return envelope.length(gate); }
    std::vector<float> render() const;
};

}  // namespace art::sound
