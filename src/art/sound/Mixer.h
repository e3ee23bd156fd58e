#pragma once
#include <cstddef>
#include <vector>

#include "art/sound/LoudnessTier.h"
#include "art/sound/PcmBuffer.h"

namespace art::sound {

// Sums voices into one float track (two, interleaved, for a stereo mix) and masters it to 16-bit
// PCM.
//
// A one-shot mix grows to hold whatever is added. A loop mix has a fixed length and wraps: a note
// that rings past the end continues at the beginning, so the last sample flows into the first
// exactly as any two neighbours do and the loop needs no fade at its joint.
class Mixer {
public:
    static Mixer oneShot(int channels = 1);
    static Mixer loop(std::size_t frames, int channels = 1);

    // Adds the mono `voice` scaled by `gain`, starting `at` seconds (or `atFrame`) into the mix.
    // In a stereo mix `pan` places it from -1 (left) to 1 (right) with equal power.
    void add(const std::vector<float>& voice, double at = 0.0, float gain = 1.0f);
    void addAt(const std::vector<float>& voice, std::size_t atFrame, float gain = 1.0f,
               float pan = 0.0f);
    // Adds an interleaved track of the mix's own channel count.
    void addInterleaved(const std::vector<float>& frames, std::size_t atFrame, float gain = 1.0f);

    // Mastering by peak: removes DC, drives into a soft limiter (drive 1 leaves the shape
    // untouched below the knee), scales the result so its peak sits at `peakDb` dBFS (never
    // above -1 dBFS), and fades out the last few milliseconds of a one-shot.
    PcmBuffer master(double peakDb = -3.0, double drive = 1.0) const;
    // Mastering by loudness: the same clean-up, then the gain that brings the sound to its
    // tier's loudness, with the soft limiter holding the peak under -1 dBFS.
    PcmBuffer master(LoudnessTier tier) const;

    std::size_t frames() const { return mix_.size() / std::size_t(channels_); }
    int channels() const { return channels_; }
    bool looping() const { return looping_; }
    const std::vector<float>& data() const { return mix_; }
    // The mix itself, for use as a voice in a larger mix.
    std::vector<float> take() &&;

    // The limiter curve: unity below the knee, then bending smoothly towards 1 and never past it.
    static float softLimit(float x);

private:
    Mixer(bool looping, std::size_t frames, int channels);
    std::vector<float> cleaned() const;
    void removeOffset(std::vector<float>& work) const;
    PcmBuffer quantise(const std::vector<float>& work, float gain) const;

    bool looping_;
    int channels_;
    std::vector<float> mix_;
};

}  // namespace art::sound
