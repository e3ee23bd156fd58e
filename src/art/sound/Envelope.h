#pragma once
#include <algorithm>
#include <cstddef>

namespace art::sound {

// Attack-decay-sustain-release amplitude envelope (times in seconds, sustain as a level 0..1).
// Curves are polynomial so that every phase ends exactly where the next begins and the release
// reaches zero, with no step for the ear to hear as a click. The attack always completes, so a
// percussive note (gate 0) still sounds.
struct Envelope {
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 1.0;
    double release = 0.05;

    // Level at time t of a note whose gate is held for `gate` seconds. Inline: evaluated for
    // every sample of every voice.
    float level(double t, double gate) const {
        if (t < 0.0) return 0.0f;
        gate = heldFor(gate);
        if (t < gate) return float(held(t));
        const double r = t - gate;
        if (release <= 0.0 || r >= release) return 0.0f;
        const double x = 1.0 - r / release;
        return float(held(gate) * x * x * x);
    }
    // Writes level(i / rate, gate) for i = 0..count-1, segment by segment (the same values,
    // without per-sample branching).
    void render(float* out, std::size_t count, double gate, double rate) const;
    // Seconds from note start until the release has ended.
    double length(double gate) const { return heldFor(gate) + release; }
    // The gate actually held: never shorter than the attack.
    double heldFor(double gate) const { return std::max(gate, std::max(attack, kMinAttack)); }

private:
    static constexpr double kMinAttack = 0.001;

    double held(double t) const {
        const double a = std::max(attack, kMinAttack);
        if (t < a) return t / a;
        t -= a;
        if (decay > 0.0 && t < decay) {
            const double x = 1.0 - t / decay;
            return sustain + (1.0 - sustain) * x * x;
        }
        return sustain;
    }
};

}  // namespace art::sound
