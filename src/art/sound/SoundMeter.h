#pragma once
#include "art/sound/PcmBuffer.h"

namespace art::sound {

// Measurements of a finished sound, for the render tool and the tests.
struct SoundMeter {
    double seconds = 0.0;
    double peakDb = -120.0;  // dBFS of the largest sample
    double dcOffset = 0.0;   // mean sample value, as a fraction of full scale
    double rmsDb = -120.0;
    // Perceived loudness in LUFS (see Loudness): over the whole sound, and its loudest 3 s.
    double integratedLufs = -120.0;
    double shortTermMaxLufs = -120.0;
    // Steps between neighbouring samples (first channel): at the loop's joint (last sample to
    // first), the largest anywhere, and the largest within a few milliseconds either side of the
    // joint. A click at the joint shows as a joint step far above its neighbourhood's.
    int wrapStep = 0;
    int maxStep = 0;
    int nearWrapMaxStep = 0;

    static SoundMeter measure(const PcmBuffer& pcm);
};

}  // namespace art::sound
