#pragma once
#include <cstddef>
#include <vector>

namespace art::sound {

// A small stereo room: parallel damped combs into series all-passes per side, the right side's
// delays a little longer than the left's so the two decorrelate into width.
class Reverb {
public:
    struct Room {
        double size = 0.82;    // comb feedback: how long the tail rings
        double damping = 0.3;  // how fast the highs die in the tail
    };

    explicit Reverb(Room room);

    // The room's answer to a mono send, as an interleaved stereo loop of the same length: the
    // last seconds of the send are played into the room first, so the tail of the loop's end
    // rings on at its start and the loop stays seamless.
    std::vector<float> processLoop(const std::vector<float>& send) const;

private:
    Room room_;
};

}  // namespace art::sound
