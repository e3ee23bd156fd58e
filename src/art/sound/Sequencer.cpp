/*
 * Renders a grid of notes to a mix. Tracks must be added before their notes, since note() checks
 * the index against the tracks present; both render calls then walk the events through renderInto.
 * That pass synthesises each distinct note once and places it by frame offset, and for a stereo
 * loop it also fills a mono send that the reverb turns into the room.
 */
#include "art/sound/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace art::sound {

// Steps are whole frames: 120 bpm at 4 steps per beat gives 5512.5, rounded to 5513, so the loop
// length is an exact multiple of the step.
Sequencer::Sequencer(double bpm, int stepsPerBeat, int steps)
    : steps_(std::max(steps, 1)),
      stepFrames_(std::size_t(std::max(
          1.0,
          std::round(kSampleRate * 60.0 / (std::max(bpm, 1.0) * std::max(stepsPerBeat, 1)))))) {}

int Sequencer::addTrack(Instrument instrument, float gain, float pan, float send) {
    tracks_.push_back({instrument, gain, pan, send});
    return int(tracks_.size()) - 1;
}

void Sequencer::useRoom(Reverb::Room room) {
    stereo_ = true;
    room_ = room;
}

void Sequencer::note(int track, int step, int length, int midi, float velocity) {
    if (track < 0 || track >= int(tracks_.size()) || step < 0 || length <= 0) return;
    events_.push_back({track, step, length, midi, velocity});
}

void Sequencer::renderInto(Mixer& mix, Mixer* send) const {
    std::map<std::tuple<int, int, int>, std::vector<float>> rendered;
    const double stepSeconds = double(stepFrames_) / kSampleRate;
    for (const Event& e : events_) {
        // Velocity is left out of the key because it is applied as gain while mixing.
        auto key = std::make_tuple(e.track, e.midi, e.length);
        auto it = rendered.find(key);
        if (it == rendered.end()) {
            const Instrument& inst = tracks_[std::size_t(e.track)].instrument;
            it = rendered.emplace(key, inst.render(e.midi, e.length * stepSeconds)).first;
        }
        const Track& track = tracks_[std::size_t(e.track)];
        const std::size_t at = std::size_t(e.step) * stepFrames_;
        mix.addAt(it->second, at, e.velocity * track.gain, track.pan);
        if (send != nullptr && track.send > 0.0f)
            send->addAt(it->second, at, e.velocity * track.gain * track.send);
    }
}

Mixer Sequencer::renderLoop() const {
    Mixer mix = Mixer::loop(loopFrames(), stereo_ ? 2 : 1);
    if (!stereo_) {
        renderInto(mix, nullptr);
        return mix;
    }
    Mixer send = Mixer::loop(loopFrames());
    renderInto(mix, &send);
    mix.addInterleaved(Reverb(room_).processLoop(send.data()), 0);
    return mix;
}

Mixer Sequencer::renderOnce() const {
    // No send is passed on, so useRoom() has no effect here.
    Mixer mix = Mixer::oneShot();
    renderInto(mix, nullptr);
    return mix;
}

}  // namespace art::sound
