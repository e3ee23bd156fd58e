/*
 * Holds the oscillator's setup and the sine table shared by all instances.
 */
#include "art/sound/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art::sound {

Oscillator::Oscillator(Waveform wave, uint32_t seed, double sampleRate)
    : wave_(wave), rate_(sampleRate), invRate_(1.0 / sampleRate), noise_(seed) {
    held_ = noise_.next();
}

void Oscillator::setPulseWidth(double width) {
    width_ = std::clamp(width, 0.05, 0.95);
    // Width 0.25 averages -0.5 over a cycle, so the offset is 0.5.
    offset_ = 1.0 - 2.0 * width_;
}

const float* Oscillator::sineTable() {
    static const auto table = [] {
        // The extra entry lets interpolation read `i + 1` at the last index.
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) {
            t[std::size_t(i)] = float(std::sin(2.0 * std::numbers::pi * i / kSineSize));
        }
        return t;
    }();
    return table.data();
}

double Oscillator::sine(double cycles) {
    // Floor also wraps negatives: -0.25 becomes phase 0.75.
    return sineOfPhase(cycles - std::floor(cycles));
}

}  // namespace art::sound
