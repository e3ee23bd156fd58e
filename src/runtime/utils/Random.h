#pragma once
#include <cstdint>

namespace rt {

// The program's only random source: uniform in [0, 1). Seeded from the system at start;
// seedRandom makes the sequence repeatable (tests, replays).
double random();
void seedRandom(std::uint64_t seed);

}  // namespace rt
