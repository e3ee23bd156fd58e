#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art::sound {

inline constexpr int kSampleRate = 44100;

// A finished sound: signed 16-bit samples, interleaved when there is more than one channel.
struct PcmBuffer {
    std::vector<int16_t> samples;
    int sampleRate = kSampleRate;
    int channels = 1;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate > 0 ? double(frames()) / sampleRate : 0.0; }
};

}  // namespace art::sound
