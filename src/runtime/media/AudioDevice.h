#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/media/PcmBuffer.h"

namespace rt {

// A sound output: the window backend's mixer, or the headless recorder.
class AudioDevice {
public:
    using VoiceId = std::uint64_t;
    using Finished = std::function<void()>;

    virtual ~AudioDevice() = default;

    // Starts `pcm` at `startMs`, played `plays` times in all (at least 1). Returns the new voice,
    // or nothing when no channel is free (or there is no output at all). `finished` runs once on
    // the main loop, between frames, after the last play has ended; never after stop().
    virtual std::optional<VoiceId> play(std::shared_ptr<const PcmBuffer> pcm, double startMs,
                                        int plays, Finished finished) = 0;
    // Silences a voice; unknown or ended voices are ignored.
    virtual void stop(VoiceId voice) = 0;
    // The volume applied on top of every voice, 0 to 1.
    virtual void setMasterVolume(double volume) = 0;
};

}  // namespace rt
