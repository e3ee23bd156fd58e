/*
 * Holds the one device, the master volume, the mute flag and the list of playing channels.
 * SoundChannel adds itself to the list when it starts and removes itself when it ends. Changes of
 * device, volume or mute end in applyVolume(), which sends the device the level now in force.
 */
#include "runtime/media/SoundMixer.h"

#include <algorithm>
#include <cmath>

#include "runtime/media/SoundChannel.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
struct MixerState {
    std::shared_ptr<AudioDevice> device;
    double volume = 1;
    bool muted = false;
    std::vector<std::shared_ptr<SoundChannel>> playing;
};
MixerState& state() {
    static constinit ServiceSlot<MixerState> slot;
    return slot.get();
}
}  // namespace

void SoundMixer::setDevice(std::shared_ptr<AudioDevice> device) {
    // Channels stop while the old device is still held here, because they reach it only through a
    // weak pointer. Swapped first, the device could be gone before its voices were stopped.
    stopAll();
    state().device = std::move(device);
    applyVolume();
}

std::shared_ptr<AudioDevice> SoundMixer::device() {
    return state().device;
}

double SoundMixer::volume() {
    return state().volume;
}

void SoundMixer::setVolume(double volume) {
    // NaN is tested first because clamp would let it through.
    state().volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    applyVolume();
}

bool SoundMixer::muted() {
    return state().muted;
}

void SoundMixer::setMuted(bool muted) {
    state().muted = muted;
    applyVolume();
}

void SoundMixer::stopAll() {
    auto playing = state().playing;  // stop() edits the list
    for (auto& channel : playing) channel->stop();
}

std::size_t SoundMixer::playingCount() {
    return state().playing.size();
}

void SoundMixer::keepPlaying(std::shared_ptr<SoundChannel> channel) {
    state().playing.push_back(std::move(channel));
}

void SoundMixer::forget(const SoundChannel* channel) {
    auto& list = state().playing;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [channel](const auto& c) { return c.get() == channel; }),
               list.end());
}

void SoundMixer::applyVolume() {
    // At volume 0.4, muting sends 0 and unmuting sends 0.4 again, since the stored volume is
    // untouched.
    if (state().device) state().device->setMasterVolume(state().muted ? 0 : state().volume);
}

}  // namespace rt
