/*
 * Fills a buffer with one note's levels by running attack, decay, hold, release and silence as
 * consecutive loops over one shared index. The rate must be positive. Attack and decay are capped
 * at the gate's end, so a short gate cuts the decay off.
 */
#include "art/sound/Envelope.h"

#include <cmath>

namespace art::sound {

void Envelope::render(float* out, std::size_t count, double gate, double rate) const {
    gate = heldFor(gate);
    const double dt = 1.0 / rate;
    const double a = std::max(attack, kMinAttack);
    // First sample index at or after a time, clamped to the buffer.
    const auto index = [&](double seconds) {
        // Rounds up: at a rate of 1000, 0.0025 seconds gives index 3.
        return std::min(count, std::size_t(std::max(0.0, std::ceil(seconds * rate))));
    };
    const std::size_t gateEnd = index(gate);
    const std::size_t attackEnd = std::min(index(a), gateEnd);
    const std::size_t decayEnd = std::min(index(a + std::max(decay, 0.0)), gateEnd);
    const std::size_t releaseEnd = release > 0.0 ? index(gate + release) : gateEnd;

    std::size_t i = 0;
    for (; i < attackEnd; ++i) out[i] = float(double(i) * dt / a);
    const double invDecay = decay > 0.0 ? 1.0 / decay : 0.0;
    for (; i < decayEnd; ++i) {
        const double x = 1.0 - (double(i) * dt - a) * invDecay;
        out[i] = float(sustain + (1.0 - sustain) * x * x);
    }
    const float hold = float(sustain);
    for (; i < gateEnd; ++i) out[i] = hold;
    // Taken from the curve, not from sustain, so a gate ending in mid-decay releases without a
    // jump.
    const double fromLevel = held(gate);
    const double invRelease = release > 0.0 ? 1.0 / release : 0.0;
    for (; i < releaseEnd; ++i) {
        const double x = 1.0 - (double(i) * dt - gate) * invRelease;
        out[i] = float(fromLevel * x * x * x);
    }
    for (; i < count; ++i) out[i] = 0.0f;
}

}  // namespace art::sound
