#pragma once
#include <optional>

namespace sdl {

// Decides when the next frame tick is due in real time. Ticks follow a fixed grid
// (anchor + n * period), so small delays do not add up to drift. A tick that comes more than a
// period late moves the grid to it instead of firing the missed ticks in a burst. A frame rate
// of 0 means no ticks at all.
class FramePacer {
public:
    // Sets the rate; a change takes effect from the next tick, measured from the last one.
    void setFrameRate(double fps, double nowMs);
    double frameRate() const { return fps_; }

    // When the next tick is due; none at frame rate 0.
    std::optional<double> nextTickAt() const;
    bool due(double nowMs) const;
    // Records that the due tick ran, starting at `nowMs`.
    void ticked(double nowMs);

private:
    double period() const { return 1000.0 / fps_; }
    void anchorAt(double ms);

    double fps_ = 0;
    double anchor_ = 0;
    long long n_ = 0;  // ticks since the anchor; the next is due at anchor_ + n_ * period
    std::optional<double> lastTick_;
};

}  // namespace sdl
