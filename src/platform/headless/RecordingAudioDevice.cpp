/*
 * Logs play and stop requests beside a map of the voices still active; a voice leaves that map
 * through stop, which drops its completion, or through finish, which posts it to the main loop.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include "runtime/system/MainLoop.h"

namespace headless {

std::optional<rt::AudioDevice::VoiceId> RecordingAudioDevice::play(
    std::shared_ptr<const rt::PcmBuffer> pcm, double startMs, int plays, Finished finished) {
    if (!pcm || active_.size() >= limit_) return std::nullopt;
    VoiceId voice = next_++;
    plays_.push_back({voice, pcm->name, startMs, plays});
    active_.emplace(voice, std::move(finished));
    return voice;
}

void RecordingAudioDevice::stop(VoiceId voice) {
    if (active_.erase(voice)) stops_.push_back(voice);
}

bool RecordingAudioDevice::finish(VoiceId voice) {
    auto it = active_.find(voice);
    if (it == active_.end()) return false;
    Finished done = std::move(it->second);
    active_.erase(it);
    if (done) rt::MainLoop::instance().post(std::move(done));
    return true;
}

void RecordingAudioDevice::finishAll() {
    // playing() returns a separate list, so finish can erase from active_ during the loop; the
    // map's ascending ids give the order.
    for (VoiceId v : playing()) finish(v);
}

std::vector<rt::AudioDevice::VoiceId> RecordingAudioDevice::playing() const {
    std::vector<VoiceId> out;
    for (const auto& [voice, done] : active_) out.push_back(voice);
    return out;
}

}  // namespace headless
