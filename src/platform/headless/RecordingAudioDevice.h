#pragma once
#include <map>
#include <string>
#include <vector>

#include "runtime/media/AudioDevice.h"

namespace headless {

// A sound device that plays nothing and records what it was asked. Tests end voices when they
// choose (finish) and can limit the channels, down to none.
class RecordingAudioDevice : public rt::AudioDevice {
public:
    struct Play {
        VoiceId voice;
        std::string name;
        double startMs;
        int plays;
    };

    std::optional<VoiceId> play(std::shared_ptr<const rt::PcmBuffer> pcm, double startMs, int plays,
                                Finished finished) override;
    void stop(VoiceId voice) override;
    void setMasterVolume(double volume) override { masterVolume_ = volume; }

    // At most `n` voices at once; 0 makes every play fail as with no free channel.
    void setChannelLimit(std::size_t n) { limit_ = n; }

    // Ends a voice as if its last loop had played: its completion is posted to the main loop.
    // Returns false for a voice that is not playing.
    bool finish(VoiceId voice);
    // Ends every playing voice, oldest first.
    void finishAll();

    const std::vector<Play>& plays() const { return plays_; }
    const std::vector<VoiceId>& stops() const { return stops_; }
    std::vector<VoiceId> playing() const;
    double masterVolume() const { return masterVolume_; }

private:
    std::vector<Play> plays_;
    std::vector<VoiceId> stops_;
    std::map<VoiceId, Finished> active_;
    VoiceId next_ = 1;
    std::size_t limit_ = 32;
    double masterVolume_ = 1;
};

}  // namespace headless
