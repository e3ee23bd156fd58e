#pragma once
#include <memory>
#include <vector>

#include "runtime/media/AudioDevice.h"

namespace rt {

class SoundChannel;

// The global mixer: the sound device in use, the volume on top of every sound, and the
// channels now playing.
class SoundMixer {
public:
    // Installs the device (null: no sound output). Channels of the previous device are stopped.
    static void setDevice(std::shared_ptr<AudioDevice> device);
    static std::shared_ptr<AudioDevice> device();

    // 0 to 1; values outside are clamped, NaN reads as 0.
    static double volume();
    static void setVolume(double volume);
    // Mute silences every sound and keeps the volume for when it is lifted.
    static bool muted();
    static void setMuted(bool muted);

    static void stopAll();
    static std::size_t playingCount();

private:
    friend class SoundChannel;
    static void keepPlaying(std::shared_ptr<SoundChannel> channel);
    static void forget(const SoundChannel* channel);
    static void applyVolume();
};

}  // namespace rt
