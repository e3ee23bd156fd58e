/*
 * Derives each due time from an anchor and a tick count; the caller asks due, then reports the
 * frame through ticked.
 */
#include "platform/sdl/FramePacer.h"

namespace sdl {

void FramePacer::anchorAt(double ms) {
    anchor_ = ms;
    n_ = 0;
}

void FramePacer::setFrameRate(double fps, double nowMs) {
    if (fps < 0) fps = 0;
    if (fps == fps_) return;
    fps_ = fps;
    if (fps_ == 0) return;
    // Keeps the last tick as the start of the new grid unless its next tick is already past: after
    // a tick at 1000, a change to 50 fps at 1010 makes 1020 due, while at 1030 a tick is due at
    // once.
    if (lastTick_ && *lastTick_ + period() >= nowMs) {
        anchor_ = *lastTick_;
        n_ = 1;
    } else {
        anchorAt(nowMs);
    }
}

std::optional<double> FramePacer::nextTickAt() const {
    if (fps_ <= 0) return std::nullopt;
    // n * 1000 / fps, not n * period: whole seconds land exactly on whole milliseconds.
    return anchor_ + static_cast<double>(n_) * 1000.0 / fps_;
}

bool FramePacer::due(double nowMs) const {
    auto next = nextTickAt();
    return next && nowMs >= *next;
}

void FramePacer::ticked(double nowMs) {
    lastTick_ = nowMs;
    if (fps_ <= 0) return;
    double dueAt = *nextTickAt();
    if (nowMs - dueAt > period()) {
        anchorAt(nowMs);
    }
    // After a late tick n_ was just reset to 0, so the next one falls a full period after nowMs.
    ++n_;
}

}  // namespace sdl
