#pragma once
#include <cstddef>

namespace art::sound {

// Perceived loudness after the broadcast loudness recommendation: K-weighted mean square in
// 400 ms blocks (75 % overlap), gated at -70 LUFS and 10 LU under the ungated mean, in LUFS.
//
// A mono sound is counted on both speakers, as the mixer plays it, so a mono effect and a stereo
// loop that sound equally loud measure the same. A sound shorter than one block is measured over
// its own length: effects of a few tens of milliseconds are heard as one event, not as a quiet
// 400 ms window.
class Loudness {
public:
    static constexpr double kSilence = -120.0;

    // `samples` interleaved, full scale +-1.
    static Loudness measure(const float* samples, std::size_t frames, int channels, int rate);

    double integrated() const { return integrated_; }
    // The loudest 3 s window (the whole sound when shorter).
    double shortTermMax() const { return shortTermMax_; }

private:
    double integrated_ = kSilence;
    double shortTermMax_ = kSilence;
};

}  // namespace art::sound
