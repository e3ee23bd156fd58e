/*
 * Draws come from xorshifting one 32-bit state; a zero seed is replaced because it would stay
 * zero.
 */
#include "art/sound/Noise.h"

namespace art::sound {

Noise::Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(double(state_) / 2147483648.0 - 1.0);
}

}  // namespace art::sound
