#pragma once
#include <memory>

#include "runtime/events/EventDispatcher.h"
#include "runtime/media/AudioDevice.h"

namespace rt {

// One playing sound. It stays alive while it plays, whether or not the caller keeps it, and
// dispatches "soundComplete" on the main loop after its last loop; a stopped channel is silent
// and sends nothing.
class SoundChannel : public EventDispatcher {
    struct Token {};

public:
    // Starts a voice on `device`; null when the device has no free channel.
    static std::shared_ptr<SoundChannel> start(const std::shared_ptr<AudioDevice>& device,
                                               std::shared_ptr<const PcmBuffer> pcm, double startMs,
                                               int plays);

    explicit SoundChannel(Token) {}

    void stop();
    bool playing() const { return playing_; }

private:
    void finished();

    std::weak_ptr<AudioDevice> device_;
    AudioDevice::VoiceId voice_ = 0;
    bool playing_ = false;
};

}  // namespace rt
