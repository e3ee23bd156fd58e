#include "art/sound/Tone.h"

#include <cmath>
#include <numbers>

#include "art/sound/OnePoleFilter.h"

namespace art::sound {

namespace {

// The sample loop for one wave: the envelope is already in `out`; this multiplies in the
// oscillator with its pitch movement and the tremolo.
template <Waveform W>
void play(const Tone& tone, Oscillator& osc, std::vector<float>& out) {
    const double dt = 1.0 / kSampleRate;
    const bool sweeping = tone.pitch.seconds > 0.0 && tone.pitch.from != tone.pitch.to;
    const bool vibrato = tone.vibratoSemitones > 0.0;
    const bool tremolo = tone.tremoloDepth > 0.0;
    if (!sweeping && !vibrato && !tremolo) {
        const double hz = tone.pitch.from;
        for (float& v : out) v *= osc.step<W>(hz);
        return;
    }
    // Pitch and tremolo change slowly: work them out once per block of a few samples.
    constexpr std::size_t kBlock = 8;
    for (std::size_t start = 0; start < out.size(); start += kBlock) {
        const double t = double(start) * dt;
        double hz = sweeping ? tone.pitch.at(t) : tone.pitch.from;
        if (vibrato) {
            const double fadeIn =
                tone.vibratoDelay > 0.0 ? std::min(1.0, t / tone.vibratoDelay) : 1.0;
            const double semis =
                tone.vibratoSemitones * fadeIn * Oscillator::sine(tone.vibratoHz * t);
            // Linearised 2^(semis/12): exact enough for the few semitones vibrato swings.
            hz *= 1.0 + semis * (std::numbers::ln2 / 12.0);
        }
        float amp = 1.0f;
        if (tremolo) {
            // A dip from full level (a cosine), so the note starts at its full loudness.
            amp = float(1.0 - tone.tremoloDepth * 0.5 *
                                  (1.0 - Oscillator::sine(tone.tremoloHz * t + 0.25)));
        }
        const std::size_t end = std::min(out.size(), start + kBlock);
        for (std::size_t i = start; i < end; ++i) out[i] *= osc.step<W>(hz) * amp;
    }
}

}  // namespace

std::vector<float> Tone::render() const {
    const std::size_t count = std::size_t(std::ceil(seconds() * kSampleRate));
    std::vector<float> out(count);
    envelope.render(out.data(), count, gate, kSampleRate);
    Oscillator osc(wave, seed);
    osc.setPulseWidth(pulseWidth);
    switch (wave) {
        case Waveform::Sine:
            play<Waveform::Sine>(*this, osc, out);
            break;
        case Waveform::Square:
            play<Waveform::Square>(*this, osc, out);
            break;
        case Waveform::Saw:
            play<Waveform::Saw>(*this, osc, out);
            break;
        case Waveform::Triangle:
            play<Waveform::Triangle>(*this, osc, out);
            break;
        case Waveform::Noise:
            play<Waveform::Noise>(*this, osc, out);
            break;
    }
    if (lowPassHz > 0.0) {
        OnePoleFilter filter(OnePoleFilter::Mode::LowPass, lowPassHz);
        filter.process(out.data(), out.size());
    }
    if (gain != 1.0f) {
        for (float& v : out) v *= gain;
    }
    return out;
}

}  // namespace art::sound
