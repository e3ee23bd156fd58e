#pragma once
#include <memory>
#include <string>

#include "runtime/media/PcmBuffer.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/system/Object.h"

namespace rt {

// A sound of the library. Each play gets its own channel, so a sound can overlap itself.
class Sound : public Object {
public:
    // The sound registered as `name`; throws std::runtime_error when there is none.
    static std::shared_ptr<Sound> create(const std::string& name);

    explicit Sound(std::shared_ptr<const PcmBuffer> pcm);

    // Plays from `startMs`; `loops` is the number of plays in all (0 and 1 both play once).
    // Returns null when there is no sound device or no free channel.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0);

    const std::string& name() const { return pcm_->name; }
    double length() const { return pcm_->lengthMs(); }

private:
    std::shared_ptr<const PcmBuffer> pcm_;
};

}  // namespace rt
