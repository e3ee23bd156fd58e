#pragma once
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/media/AudioDevice.h"

struct Mix_Chunk;

namespace sdl {

// Sound output through SDL2_mixer. Voice ends reported by the mixer's audio thread are posted
// to the main loop; nothing else of this class runs off the main thread.
class SdlAudioDevice : public rt::AudioDevice {
    struct Token {};

public:
    // Opens the default output; null, with one log line, when there is no usable audio device.
    static std::shared_ptr<SdlAudioDevice> open(int frequency = 44100, int channels = 32);

    SdlAudioDevice(Token, int channels);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::optional<VoiceId> play(std::shared_ptr<const rt::PcmBuffer> pcm, double startMs, int plays,
                                Finished finished) override;
    void stop(VoiceId voice) override;
    void setMasterVolume(double volume) override;

private:
    struct Voice {
        int channel;  // -1 for a voice with nothing to play
        Finished finished;
    };
    struct CachedChunk {
        std::shared_ptr<const rt::PcmBuffer> pcm;  // keeps the key's address unique
        Mix_Chunk* chunk;
    };

    static void onChannelFinished(int channel);  // audio thread
    static void deliver(unsigned generation, int channel);
    void complete(VoiceId voice);
    Mix_Chunk* chunkFor(const std::shared_ptr<const rt::PcmBuffer>& pcm, std::size_t startFrame);

    static SdlAudioDevice* current_;
    static std::atomic<unsigned> generation_;

    std::map<std::pair<const rt::PcmBuffer*, std::size_t>, CachedChunk> chunks_;
    std::map<VoiceId, Voice> voices_;
    // Per mixer channel, the voices started on it whose end has not been delivered, in order:
    // each start on a channel ends with exactly one finished callback for that channel.
    std::vector<std::deque<VoiceId>> started_;
    VoiceId next_ = 1;
};

}  // namespace sdl
