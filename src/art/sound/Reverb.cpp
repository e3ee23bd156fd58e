/*
 * Turns a mono send into a stereo room tail that loops without a seam. Each side feeds the sample
 * to four combs in parallel, sums them, then runs the sum through two all-passes in series. Both
 * sides are built afresh in processLoop, so nothing carries over between calls, and their delay
 * lines are warmed before any output is kept.
 */
#include "art/sound/Reverb.h"

#include <algorithm>
#include <array>

#include "art/sound/PcmBuffer.h"

namespace art::sound {

namespace {

constexpr std::array<std::size_t, 4> kCombs = {1116, 1277, 1422, 1557};
constexpr std::array<std::size_t, 2> kAllPasses = {556, 341};
// Added to every right-side delay, so 1116 samples becomes 1139.
constexpr std::size_t kSpread = 23;
constexpr double kWarmUpSeconds = 3.0;
// The combs sum four copies of the input; this brings the room back to the send's level.
constexpr float kOutputScale = 0.25f;

class Comb {
public:
    Comb(std::size_t length, float feedback, float damping)
        : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
    float run(float x) {
        // Read before the slot is overwritten, so the value is exactly one buffer length old.
        const float y = buffer_[pos_];
        // A one-pole low-pass inside the feedback path, so highs fade faster with each trip round
        // the buffer.
        store_ = y * (1.0f - damping_) + store_ * damping_;
        buffer_[pos_] = x + store_ * feedback_;
        pos_ = pos_ + 1 == buffer_.size() ? 0 : pos_ + 1;
        return y;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    float store_ = 0.0f;
    float feedback_;
    float damping_;
};

class AllPass {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float run(float x) {
        const float delayed = buffer_[pos_];
        buffer_[pos_] = x + delayed * 0.5f;
        pos_ = pos_ + 1 == buffer_.size() ? 0 : pos_ + 1;
        return delayed - x;
    }

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
};

class Side {
public:
    Side(const Reverb::Room& room, std::size_t extra) {
        for (std::size_t len : kCombs)
            combs_.emplace_back(len + extra, float(room.size), float(room.damping));
        for (std::size_t len : kAllPasses) allPasses_.emplace_back(len + extra);
    }
    float run(float x) {
        float sum = 0.0f;
        for (Comb& c : combs_) sum += c.run(x);
        for (AllPass& a : allPasses_) sum = a.run(sum);
        return sum * kOutputScale;
    }

private:
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
};

}  // namespace

Reverb::Reverb(Room room) : room_(room) {}

std::vector<float> Reverb::processLoop(const std::vector<float>& send) const {
    const std::size_t n = send.size();
    std::vector<float> out(n * 2, 0.0f);
    if (n == 0) return out;
    Side left(room_, 0), right(room_, kSpread);
    const std::size_t warm = std::min(n, std::size_t(kWarmUpSeconds * kSampleRate));
    // The output is dropped here; only the filled delay lines matter. A loop under three seconds
    // (132300 samples) is played in once, whole.
    for (std::size_t i = n - warm; i < n; ++i) {
        left.run(send[i]);
        right.run(send[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        out[2 * i] = left.run(send[i]);
        out[2 * i + 1] = right.run(send[i]);
    }
    return out;
}

}  // namespace art::sound
