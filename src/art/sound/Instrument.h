#pragma once
#include <vector>

#include "art/sound/Oscillator.h"

namespace art::sound {

// A playable voice of the sequencer: turns (note, held time) into samples. Melodic kinds take
// their oscillator from `wave`; drum kinds ignore the note's pitch.
struct Instrument {
    enum class Kind { Bass, Lead, Pad, Pluck, Kick, Snare, Hat };

    Kind kind = Kind::Lead;
    Waveform wave = Waveform::Square;
    double brightnessHz = 0.0;  // low-pass cutoff of melodic voices; 0 picks the kind's default

    std::vector<float> render(int midi, double gateSeconds) const;

    static double midiHz(int midi);
};

}  // namespace art::sound
