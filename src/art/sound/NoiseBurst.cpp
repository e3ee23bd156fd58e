/*
 * Renders the burst by pulling held noise from an oscillator, filtering it, then shaping it with
 * the envelope, flutter and gain.
 */
#include "art/sound/NoiseBurst.h"

#include <cmath>

#include "art/sound/Oscillator.h"

namespace art::sound {

std::vector<float> NoiseBurst::render() const {
    const std::size_t count = std::size_t(std::ceil(seconds() * kSampleRate));
    std::vector<float> out(count);
    Oscillator source(Waveform::Noise, seed);
    // At the full sample rate the oscillator's phase wraps on every step, so each sample gets a
    // fresh noise value.
    const double grain = grainHz > 0.0 ? grainHz : double(kSampleRate);
    StateVariableFilter svf(filter, cutoff.from, q);
    const bool sweeping = cutoff.seconds > 0.0 && cutoff.from != cutoff.to;
    // Recomputing the filter every sample is wasted work; every 16 samples is smooth enough.
    constexpr std::size_t kCutoffEvery = 16;
    // The envelope is written into `out` first; the loop reads each level before overwriting it
    // with sound.
    envelope.render(out.data(), count, gate, kSampleRate);
    const double dt = 1.0 / kSampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) * dt;
        if (sweeping && i % kCutoffEvery == 0) svf.setCutoff(cutoff.at(t));
        float v = svf.process(source.step<Waveform::Noise>(grain)) * out[i];
        if (flutterDepth > 0.0) {
            const double wobble = Oscillator::sine(flutterHz * t);
            // A depth of 0.4 swings the level between 1.0 and 0.6.
            v *= float(1.0 - flutterDepth * 0.5 * (1.0 + wobble));
        }
        out[i] = v * gain;
    }
    return out;
}

}  // namespace art::sound
