/*
 * Turns a library name into a playable sound and starts a channel for each play. The sample data
 * is shared by the library, the sound and its voices, so overlapping plays need no copies.
 */
#include "runtime/media/Sound.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/media/SoundLibrary.h"
#include "runtime/media/SoundMixer.h"

namespace rt {

std::shared_ptr<Sound> Sound::create(const std::string& name) {
    auto pcm = SoundLibrary::find(name);
    if (!pcm) throw std::runtime_error("no sound named \"" + name + "\" in the library");
    return std::make_shared<Sound>(std::move(pcm));
}

Sound::Sound(std::shared_ptr<const PcmBuffer> pcm) : pcm_(std::move(pcm)) {
    if (!pcm_) throw std::invalid_argument("sound without data");
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops) {
    auto device = SoundMixer::device();
    if (!device) return nullptr;
    // A negative start becomes 0 and loops of 0 or less becomes 1, so -50 ms with 0 loops plays
    // once from the beginning.
    return SoundChannel::start(device, pcm_, std::max(0.0, startMs), std::max(1, loops));
}

}  // namespace rt
