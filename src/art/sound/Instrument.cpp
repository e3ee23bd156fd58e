/*
 * Synthesises one note of an instrument as mono float samples by layering short tones and noise
 * bursts. Instrument::render converts the MIDI note to a frequency and picks one recipe by kind;
 * the recipe fills in its Tone or NoiseBurst descriptions and renders them. Two-layer recipes go
 * through a one-shot Mixer, which adds them without limiting, so levels are settled later, when
 * the full mix is mastered. Nothing is kept between calls.
 */
#include "art/sound/Instrument.h"

#include <cmath>
#include <utility>

#include "art/sound/Mixer.h"
#include "art/sound/NoiseBurst.h"
#include "art/sound/Tone.h"

namespace art::sound {

namespace {

using Filter = StateVariableFilter::Mode;

// Zero and negative values both count as "not chosen" and give the fallback.
double cutoffOr(double chosen, double fallback) {
    return chosen > 0.0 ? chosen : fallback;
}

// Both layers start at time zero and the mix grows to fit, so the result is as long as the longer
// one.
std::vector<float> sum(const std::vector<float>& a, const std::vector<float>& b) {
    Mixer m = Mixer::oneShot();
    m.add(a);
    m.add(b);
    // take() can only be called on an rvalue, hence the move; it hands over the buffer without
    // copying it.
    return std::move(m).take();
}

// The sine layer has the note's own pitch, so it reinforces the fundamental under the filtered
// body.
std::vector<float> bass(const Instrument& in, double hz, double gate) {
    const Tone body{.wave = in.wave,
                    .pitch = {.from = hz, .to = hz},
                    .gate = gate,
                    .envelope = {.attack = 0.004, .decay = 0.18, .sustain = 0.55, .release = 0.05},
                    .lowPassHz = cutoffOr(in.brightnessHz, 700.0),
                    .gain = 0.8f};
    const Tone sub{.wave = Waveform::Sine,
                   .pitch = {.from = hz, .to = hz},
                   .gate = gate,
                   .envelope = {.attack = 0.004, .decay = 0.1, .sustain = 0.8, .release = 0.05},
                   .gain = 0.6f};
    return sum(body.render(), sub.render());
}

std::vector<float> lead(const Instrument& in, double hz, double gate) {
    return Tone{.wave = in.wave,
                .pitch = {.from = hz, .to = hz},
                .gate = gate,
                .envelope = {.attack = 0.008, .decay = 0.12, .sustain = 0.7, .release = 0.1},
                .pulseWidth = 0.3,
                .vibratoHz = 5.5,
                .vibratoSemitones = 0.18,
                .vibratoDelay = 0.25,
                .lowPassHz = cutoffOr(in.brightnessHz, 3500.0)}
        .render();
}

std::vector<float> pad(const Instrument& in, double hz, double gate) {
    const Envelope slow{.attack = 0.25, .decay = 0.4, .sustain = 0.75, .release = 0.45};
    // The factor is about 1.00405, so a 440 Hz note becomes 438.2 and 441.8 Hz, which beat about
    // 3.6 times a second.
    const double detune = std::exp2(7.0 / 1200.0);  // seven cents either side
    Tone low{.wave = in.wave,
             .pitch = {.from = hz / detune, .to = hz / detune},
             .gate = gate,
             .envelope = slow,
             // A triangle is soft already and needs no filter.
             .lowPassHz = in.wave == Waveform::Triangle ? 0.0 : cutoffOr(in.brightnessHz, 1400.0),
             .gain = 0.5f,
             .seed = 3};
    // The copy shares envelope, filter and gain; at 0.5 each, the pair cannot exceed one voice at
    // full gain.
    Tone high = low;
    high.pitch = {.from = hz * detune, .to = hz * detune};
    high.seed = 5;
    return sum(low.render(), high.render());
}

// Sustain is zero, so holding the note longer does not prolong it past the decay. The octave layer
// decays in 0.15 s against 0.35 s, leaving the tail duller than the attack.
std::vector<float> pluck(const Instrument& in, double hz, double gate) {
    const Envelope ping{.attack = 0.002, .decay = 0.35, .sustain = 0.0, .release = 0.08};
    const Tone body{.wave = in.wave,
                    .pitch = {.from = hz, .to = hz},
                    .gate = gate,
                    .envelope = ping,
                    .lowPassHz = cutoffOr(in.brightnessHz, 5000.0)};
    const Tone shine{.wave = Waveform::Sine,
                     .pitch = {.from = 2.0 * hz, .to = 2.0 * hz},
                     .gate = gate,
                     .envelope = {.attack = 0.002, .decay = 0.15, .sustain = 0.0, .release = 0.05},
                     .gain = 0.35f};
    return sum(body.render(), shine.render());
}

// With no gate or decay and full sustain, the release alone shapes the tail, so the length of the
// step has no effect.
std::vector<float> kick() {
    const Tone thump{.wave = Waveform::Sine,
                     .pitch = {.from = 160.0, .to = 46.0, .seconds = 0.09},
                     .gate = 0.0,
                     .envelope = {.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.28}};
    const NoiseBurst click{
        .gate = 0.0,
        .envelope = {.attack = 0.0005, .decay = 0.0, .sustain = 1.0, .release = 0.012},
        .cutoff = {.from = 3500.0, .to = 3500.0},
        .gain = 0.35f,
        .seed = 11};
    return sum(thump.render(), click.render());
}

// The noise outlasts the pitched body, 0.17 s of release against 0.09 s.
std::vector<float> snare() {
    const NoiseBurst rattle{
        .gate = 0.0,
        .envelope = {.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.17},
        .filter = Filter::BandPass,
        .cutoff = {.from = 3200.0, .to = 1800.0, .seconds = 0.15},
        .q = 0.8,
        .gain = 1.1f,
        .seed = 23};
    const Tone body{.wave = Waveform::Triangle,
                    .pitch = {.from = 210.0, .to = 160.0, .seconds = 0.06},
                    .gate = 0.0,
                    .envelope = {.attack = 0.001, .decay = 0.0, .sustain = 1.0, .release = 0.09},
                    .gain = 0.6f};
    return sum(rattle.render(), body.render());
}

// A sixteenth at 112 beats per minute lasts about 0.134 s and stays closed; four of them, about
// 0.54 s, open it. Much slower tempos would push single steps over the 0.15 s threshold.
std::vector<float> hat(double gate) {
    // A long step opens the hat.
    const double ring = gate > 0.15 ? 0.22 : 0.045;
    return NoiseBurst{.gate = 0.0,
                      .envelope = {.attack = 0.0008, .decay = 0.0, .sustain = 1.0, .release = ring},
                      .filter = Filter::HighPass,
                      .cutoff = {.from = 7500.0, .to = 7500.0},
                      .q = 0.9,
                      .gain = 0.7f,
                      .seed = 31}
        .render();
}

}  // namespace

double Instrument::midiHz(int midi) {
    // Note 69 gives 440 Hz and each 12 notes double it, so 81 gives 880. Dividing by 12.0 rather
    // than 12 keeps the fractions between octaves.
    return 440.0 * std::exp2((midi - 69) / 12.0);
}

std::vector<float> Instrument::render(int midi, double gateSeconds) const {
    const double hz = midiHz(midi);
    switch (kind) {
        case Kind::Bass:
            return bass(*this, hz, gateSeconds);
        case Kind::Lead:
            return lead(*this, hz, gateSeconds);
        case Kind::Pad:
            return pad(*this, hz, gateSeconds);
        case Kind::Pluck:
            return pluck(*this, hz, gateSeconds);
        case Kind::Kick:
            return kick();
        case Kind::Snare:
            return snare();
        case Kind::Hat:
            return hat(gateSeconds);
    }
    // Reached only if kind holds a value outside the enum; Mixer::addAt ignores an empty voice.
    return {};
}

}  // namespace art::sound
