#pragma once
#include <cstdint>

#include "art/sound/Noise.h"
#include "art/sound/PcmBuffer.h"

namespace art::sound {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One band-limited oscillator. Square and saw use polyBLEP corrections so the bright waves do
// not alias audibly; the noise wave is sample-and-hold noise whose rate follows the frequency,
// which gives the pitched, grainy noise of small game sound chips.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, uint32_t seed = 1, double sampleRate = kSampleRate);

    Waveform wave() const { return wave_; }
    // Duty cycle of the square wave, 0.05 to 0.95.
    void setPulseWidth(double width);

    // Advances one sample at the given frequency and returns the value in [-1, 1].
    float next(double hz) {
        switch (wave_) {
            case Waveform::Sine:
                return step<Waveform::Sine>(hz);
            case Waveform::Square:
                return step<Waveform::Square>(hz);
            case Waveform::Saw:
                return step<Waveform::Saw>(hz);
            case Waveform::Triangle:
                return step<Waveform::Triangle>(hz);
            case Waveform::Noise:
                return step<Waveform::Noise>(hz);
        }
        return 0.0f;
    }

    // next() for a wave known at compile time, so a voice's sample loop has no switch in it.
    // `W` must be this oscillator's wave.
    template <Waveform W>
    float step(double hz) {
        const double dt = hz >= rate_ * 0.5 ? 0.5 : (hz > 0.0 ? hz * invRate_ : 0.0);
        const double p = phase_;
        double value = 0.0;
        if constexpr (W == Waveform::Sine) {
            value = sineOfPhase(p);
        } else if constexpr (W == Waveform::Square) {
            double q = p - width_;
            if (q < 0.0) q += 1.0;
            // The offset keeps a narrow pulse centred on zero.
            value = (p < width_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(q, dt) + offset_;
        } else if constexpr (W == Waveform::Saw) {
            value = 2.0 * p - 1.0 - polyBlep(p, dt);
        } else if constexpr (W == Waveform::Triangle) {
            value = p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
        } else {
            value = held_;
        }
        phase_ += hz >= rate_ ? 1.0 : dt;
        if (phase_ >= 1.0) {
            phase_ -= double(int(phase_));
            if constexpr (W == Waveform::Noise) held_ = noise_.next();
        }
        return float(value);
    }

    // sin(2 pi cycles) for any cycles, from a table with linear interpolation (error ~1e-6).
    static double sine(double cycles);

private:
    static constexpr int kSineSize = 4096;
    static const float* sineTable();

    // sin(2 pi p) for p in [0, 1).
    static double sineOfPhase(double p) {
        static const float* table = sineTable();
        const double x = p * kSineSize;
        const int i = int(x) & (kSineSize - 1);
        const double frac = x - double(int(x));
        return table[i] + frac * (table[i + 1] - table[i]);
    }

    // Polynomial band-limited step: smooths a jump of the wave at phase 0 over one sample each
    // side.
    static double polyBlep(double t, double dt) {
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Waveform wave_;
    double rate_;
    double invRate_;
    double phase_ = 0.0;
    double width_ = 0.5;
    double offset_ = 0.0;
    float held_ = 0.0f;
    Noise noise_;
};

}  // namespace art::sound
