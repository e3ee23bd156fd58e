#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Decoded sound data: signed 16-bit samples, interleaved when stereo.
struct PcmBuffer {
    std::string name;
    std::vector<std::int16_t> samples;
    int channels = 1;
    int rate = 44100;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double lengthMs() const { return rate > 0 ? 1000.0 * static_cast<double>(frames()) / rate : 0; }
    // The first frame at or after `ms`, clamped to the end of the data.
    std::size_t frameAt(double ms) const;
};

}  // namespace rt
