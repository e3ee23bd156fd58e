/*
 * Ties one device voice to a channel object and to the mixer's list, which owns the channel while
 * it plays. A voice ends through stop() or finished(), and whichever comes first clears playing_,
 * so the other then does nothing.
 */
#include "runtime/media/SoundChannel.h"

#include "runtime/media/SoundMixer.h"

namespace rt {

std::shared_ptr<SoundChannel> SoundChannel::start(const std::shared_ptr<AudioDevice>& device,
                                                  std::shared_ptr<const PcmBuffer> pcm,
                                                  double startMs, int plays) {
    auto channel = std::make_shared<SoundChannel>(Token{});
    // The callback holds the channel weakly, so the device never keeps it alive and a late call
    // finds nothing to finish.
    std::weak_ptr<SoundChannel> weak = channel;
    auto voice = device->play(std::move(pcm), startMs, plays, [weak] {
        if (auto c = weak.lock()) c->finished();
    });
    if (!voice) return nullptr;
    channel->device_ = device;
    channel->voice_ = *voice;
    channel->playing_ = true;
    SoundMixer::keepPlaying(channel);
    return channel;
}

void SoundChannel::stop() {
    if (!playing_) return;
    playing_ = false;
    auto self = std::static_pointer_cast<SoundChannel>(strongRef());
    if (auto device = device_.lock()) device->stop(voice_);
    SoundMixer::forget(this);
}

void SoundChannel::finished() {
    if (!playing_) return;
    // Cleared before the event goes out, so a listener that calls stop() changes nothing.
    playing_ = false;
    auto self = std::static_pointer_cast<SoundChannel>(strongRef());  // outlives forget()
    SoundMixer::forget(this);
    dispatchEvent(Event::SOUND_COMPLETE);
}

}  // namespace rt
