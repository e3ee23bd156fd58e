/*
 * Converts a time in milliseconds to a frame index from 0 up to frames().
 */
#include "runtime/media/PcmBuffer.h"

#include <cmath>

namespace rt {

std::size_t PcmBuffer::frameAt(double ms) const {
    // Written as a negated test so that NaN also gives frame 0.
    if (!(ms > 0) || rate <= 0) return 0;
    double frame = std::ceil(ms * rate / 1000.0);
    if (frame >= static_cast<double>(frames())) return frames();
    return static_cast<std::size_t>(frame);
}

}  // namespace rt
