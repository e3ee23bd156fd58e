#pragma once
#include <cstdint>

namespace art::sound {

// White noise from a fixed-seed xorshift generator. Sounds are built once and must come out the
// same every run, so this is deliberately separate from the game's random source.
class Noise {
public:
    explicit Noise(uint32_t seed = 0x9E3779B9u);
    // Next value, uniform in [-1, 1).
    float next();

private:
    uint32_t state_;
};

}  // namespace art::sound
