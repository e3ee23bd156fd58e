#pragma once
#include <cstddef>
#include <vector>

#include "art/sound/Instrument.h"
#include "art/sound/Mixer.h"
#include "art/sound/Reverb.h"

namespace art::sound {

// A step sequencer: tracks of notes on a grid of steps at a fixed tempo.
//
// Each distinct (track, pitch, length) is synthesised once and then mixed in at every place it
// occurs; music repeats itself a lot, so a half-minute loop costs little more than its few
// distinct notes.
class Sequencer {
public:
    // `steps` is the pattern length; `stepsPerBeat` 4 makes a step a sixteenth note.
    Sequencer(double bpm, int stepsPerBeat, int steps);

    // `pan` (-1 left to 1 right) and `send` (how much goes to the room) count in a stereo
    // pattern only.
    int addTrack(Instrument instrument, float gain = 1.0f, float pan = 0.0f, float send = 0.0f);
    // Makes the loop stereo, with the tracks' sends played into `room`.
    void useRoom(Reverb::Room room);
    // A note on `track` from `step` for `length` steps. Notes may start past the end (they wrap
    // in a loop); negative steps or lengths, or an unknown track, are ignored.
    void note(int track, int step, int length, int midi, float velocity = 1.0f);

    int steps() const { return steps_; }
    std::size_t stepFrames() const { return stepFrames_; }
    std::size_t loopFrames() const { return stepFrames_ * std::size_t(steps_); }

    // The pattern as a seamless loop: tails that ring past the end continue at the beginning.
    Mixer renderLoop() const;
    // The pattern played once, tails left to ring out after the last step.
    Mixer renderOnce() const;

private:
    struct Event {
        int track;
        int step;
        int length;
        int midi;
        float velocity;
    };
    struct Track {
        Instrument instrument;
        float gain;
        float pan;
        float send;
    };

    void renderInto(Mixer& mix, Mixer* send) const;

    int steps_;
    std::size_t stepFrames_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
    bool stereo_ = false;
    Reverb::Room room_;
};

}  // namespace art::sound
