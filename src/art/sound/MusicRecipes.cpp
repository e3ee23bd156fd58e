#include "art/sound/MusicRecipes.h"

#include <string>
#include <string_view>
#include <utility>

#include "art/sound/Sequencer.h"

namespace art::sound {

namespace {

using Kind = Instrument::Kind;
using W = Waveform;

constexpr int kBar = 16;  // steps of a bar: sixteenth notes in 4/4

struct Chord {
    int root;  // in the bass register
    bool minor = false;
};

// Writes one bar-long figure over a chord. Characters: '1' root, '3' third, '5' fifth, '7' minor
// seventh, '8' octave, 'x' any hit (drums), '-' holds the previous note, '.' rests.
void figure(Sequencer& s, int track, int step, Chord c, std::string_view text, int transpose = 0,
            float velocity = 1.0f) {
    const auto interval = [&](char ch) {
        switch (ch) {
            case '3':
                return c.minor ? 3 : 4;
            case '5':
                return 7;
            case '7':
                return 10;
            case '8':
                return 12;
            default:
                return 0;
        }
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '-' || ch == '.') continue;
        int length = 1;
        while (i + length < text.size() && text[i + length] == '-') ++length;
        s.note(track, step + int(i), length, c.root + transpose + interval(ch), velocity);
    }
}

// A figure repeated on every bar of a chord sequence, starting at bar `fromBar`.
void everyBar(Sequencer& s, int track, const std::vector<Chord>& bars, std::string_view text,
              int transpose = 0, float velocity = 1.0f, int fromBar = 0) {
    for (std::size_t b = 0; b < bars.size(); ++b) {
        figure(s, track, (fromBar + int(b)) * kBar, bars[b], text, transpose, velocity);
    }
}

// A triad on `c`, `transpose` semitones above the bass root, held for `length` steps.
void triad(Sequencer& s, int track, int step, Chord c, int length, int transpose) {
    for (int interval : {0, c.minor ? 3 : 4, 7})
        s.note(track, step, length, c.root + transpose + interval);
}

// Each bar's chord held as a triad.
void chords(Sequencer& s, int track, const std::vector<Chord>& bars, int transpose) {
    for (std::size_t b = 0; b < bars.size(); ++b)
        triad(s, track, int(b) * kBar, bars[b], kBar, transpose);
}

// A drum part: `text` is one bar ('x' hit, 'X' accent, 'o' open hat, '.' rest) over `bars` bars.
void drums(Sequencer& s, int track, int fromBar, int bars, std::string_view text, float velocity) {
    for (int b = fromBar; b < fromBar + bars; ++b) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == '.') continue;
            const float accent = ch == 'X' ? 1.25f : 1.0f;
            s.note(track, b * kBar + int(i), ch == 'o' ? 4 : 1, 60, velocity * accent);
        }
    }
}

// A melody as consecutive (note, steps) pairs; note 0 is a rest.
void melody(Sequencer& s, int track, int step, std::initializer_list<std::pair<int, int>> notes,
            float velocity = 1.0f) {
    for (auto [midi, length] : notes) {
        if (midi > 0) s.note(track, step, length, midi, velocity);
        step += length;
    }
}

PcmBuffer finishLoop(const Sequencer& s) {
    return s.renderLoop().master(-3.0, 1.3);
}

PcmBuffer uiMusic() {
    // Relaxed and bright, F major.
    Sequencer s(112.0, 4, 16 * kBar);
    const Chord F{41}, Dm{38, true}, Bb{46}, C{48}, Am{45, true}, Gm{43, true};
    const std::vector<Chord> bars = {F, Dm, Bb, C, F, Dm, Bb, C, Bb, C, Am, Dm, Gm, C, F, C};

    const int pad = s.addTrack({Kind::Pad, W::Triangle}, 0.2f);
    const int bass = s.addTrack({Kind::Bass, W::Triangle, 900.0}, 0.6f);
    const int arp = s.addTrack({Kind::Pluck, W::Triangle}, 0.22f);
    const int lead = s.addTrack({Kind::Lead, W::Triangle, 4000.0}, 0.42f);
    const int kick = s.addTrack({Kind::Kick}, 0.55f);
    const int snare = s.addTrack({Kind::Snare}, 0.22f);
    const int hat = s.addTrack({Kind::Hat}, 0.2f);

    chords(s, pad, bars, 24);
    everyBar(s, bass, bars, "1-----5-8-----5-");
    everyBar(s, arp, bars, "1.3.5.8.5.3.5.8.", 24);
    drums(s, kick, 0, 16, "x.......x.......", 1.0f);
    drums(s, snare, 0, 16, "....x.......x...", 1.0f);
    drums(s, hat, 0, 16, "..x...x...x...x.", 1.0f);

    // clang-format off
    const std::initializer_list<std::pair<int, int>> phrase = {
        {69, 2}, {72, 2}, {77, 4}, {76, 2}, {72, 2}, {69, 4},   // F
        {74, 2}, {77, 2}, {81, 4}, {79, 2}, {77, 2}, {74, 4},   // Dm
        {74, 4}, {72, 2}, {70, 2}, {74, 4}, {77, 4}};           // Bb
    melody(s, lead, 0, phrase);
    melody(s, lead, 3 * kBar, {{76, 6}, {74, 2}, {72, 4}, {0, 4}});  // C
    melody(s, lead, 4 * kBar, phrase);
    melody(s, lead, 7 * kBar, {{79, 4}, {77, 2}, {76, 2}, {74, 4}, {72, 4}});
    melody(s, lead, 8 * kBar,
           {{77, 4}, {74, 2}, {77, 2}, {82, 6}, {81, 2},    // Bb
            {79, 4}, {76, 2}, {79, 2}, {84, 6}, {82, 2},    // C
            {81, 4}, {79, 2}, {76, 2}, {72, 4}, {76, 4},    // Am
            {77, 6}, {76, 2}, {74, 8},                      // Dm
            {74, 4}, {70, 2}, {74, 2}, {79, 4}, {77, 4},    // Gm
            {76, 4}, {79, 4}, {84, 4}, {82, 4},             // C
            {81, 8}, {79, 4}, {77, 4},                      // F
            {76, 4}, {74, 4}, {72, 4}, {0, 4}});            // C
    // clang-format on
    return finishLoop(s);
}

PcmBuffer gameMusic1() {
    // Driving, A minor, four on the floor.
    Sequencer s(140.0, 4, 16 * kBar);
    const Chord Am{45, true}, F{41}, G{43}, Em{40, true}, Dm{38, true}, E{40};
    const std::vector<Chord> bars = {Am, F, G, Am, Am, F, G, Am, F, G, Em, Am, Dm, Em, F, E};

    const int bass = s.addTrack({Kind::Bass, W::Saw, 800.0}, 0.55f);
    const int stab = s.addTrack({Kind::Pluck, W::Saw, 2500.0}, 0.16f);
    const int lead = s.addTrack({Kind::Lead, W::Square, 3500.0}, 0.3f);
    const int kick = s.addTrack({Kind::Kick}, 0.75f);
    const int snare = s.addTrack({Kind::Snare}, 0.45f);
    const int hat = s.addTrack({Kind::Hat}, 0.22f);

    everyBar(s, bass, bars, "1-8-1-8-1-8-1-8-");
    for (char tone : {'1', '3', '5'}) {
        std::string text = "..x...x...x...x.";
        for (char& ch : text) ch = ch == 'x' ? tone : ch;
        everyBar(s, stab, bars, text, 24);
    }
    drums(s, kick, 0, 16, "x...x...x...x...", 1.0f);
    drums(s, snare, 0, 15, "....x.......x...", 1.0f);
    drums(s, snare, 15, 1, "....x...x.x.xxxx", 1.0f);
    drums(s, hat, 0, 16, "x.X.x.X.x.X.x.X.", 1.0f);

    // clang-format off
    const std::initializer_list<std::pair<int, int>> phrase = {
        {69, 2}, {72, 2}, {76, 2}, {81, 4}, {79, 2}, {76, 2}, {72, 2},  // Am
        {77, 4}, {76, 2}, {72, 2}, {69, 4}, {72, 4},                    // F
        {71, 2}, {74, 2}, {79, 4}, {77, 2}, {74, 2}, {71, 4}};          // G
    melody(s, lead, 0, phrase);
    melody(s, lead, 3 * kBar, {{72, 2}, {71, 2}, {69, 8}, {0, 4}});
    melody(s, lead, 4 * kBar, phrase);
    melody(s, lead, 7 * kBar, {{72, 2}, {71, 2}, {69, 2}, {76, 6}, {0, 4}});
    melody(s, lead, 8 * kBar,
           {{84, 4}, {81, 4}, {77, 4}, {81, 4},                          // F
            {83, 4}, {79, 4}, {74, 4}, {79, 4},                          // G
            {79, 4}, {76, 4}, {71, 4}, {76, 4},                          // Em
            {81, 8}, {76, 4}, {72, 4},                                   // Am
            {74, 2}, {77, 2}, {81, 4}, {77, 2}, {74, 2}, {69, 4},        // Dm
            {76, 2}, {79, 2}, {83, 4}, {79, 2}, {76, 2}, {71, 4},        // Em
            {72, 2}, {77, 2}, {81, 4}, {84, 8},                          // F
            {83, 4}, {80, 4}, {76, 4}, {71, 2}, {68, 2}});               // E
    // clang-format on
    return finishLoop(s);
}

PcmBuffer gameMusic2() {
    // Bouncy and syncopated, D dorian.
    Sequencer s(124.0, 4, 16 * kBar);
    const Chord Dm{38, true}, G{43}, Bb{46}, C{48}, Am{45, true}, A{45};
    const std::vector<Chord> bars = {Dm, G, Dm, G, Bb, C, Dm, C, Bb, C, Am, Dm, Bb, C, A, A};

    const int pad = s.addTrack({Kind::Pad, W::Saw, 900.0}, 0.13f);
    const int bass = s.addTrack({Kind::Bass, W::Square, 600.0}, 0.55f);
    const int arp = s.addTrack({Kind::Pluck, W::Square, 3000.0}, 0.13f);
    const int lead = s.addTrack({Kind::Lead, W::Saw, 2200.0}, 0.28f);
    const int kick = s.addTrack({Kind::Kick}, 0.7f);
    const int snare = s.addTrack({Kind::Snare}, 0.4f);
    const int hat = s.addTrack({Kind::Hat}, 0.2f);

    chords(s, pad, bars, 24);
    everyBar(s, bass, bars, "1-..1-8.1-..5-7.");
    everyBar(s, arp, bars, "158.158.158.15.8", 24);
    drums(s, kick, 0, 16, "x.....x...x.....", 1.0f);
    drums(s, snare, 0, 16, "....x.......x...", 1.0f);
    drums(s, hat, 0, 16, "x.o.x.o.x.o.x.ox", 1.0f);

    // clang-format off
    melody(s, lead, 0,
           {{0, 2}, {69, 2}, {74, 2}, {77, 2}, {0, 2}, {76, 2}, {74, 4},    // Dm
            {71, 2}, {74, 2}, {79, 4}, {0, 2}, {77, 2}, {76, 2}, {74, 2},    // G
            {0, 2}, {69, 2}, {74, 2}, {77, 2}, {81, 4}, {79, 2}, {77, 2},    // Dm
            {79, 6}, {77, 2}, {76, 2}, {74, 2}, {71, 4},                     // G
            {74, 4}, {77, 4}, {82, 6}, {81, 2},                              // Bb
            {79, 4}, {76, 4}, {72, 4}, {76, 4},                              // C
            {77, 2}, {76, 2}, {74, 2}, {69, 2}, {74, 8},                     // Dm
            {76, 4}, {79, 4}, {84, 6}, {0, 2},                               // C
            {77, 2}, {0, 2}, {77, 2}, {79, 2}, {81, 4}, {77, 4},             // Bb
            {79, 2}, {0, 2}, {79, 2}, {81, 2}, {84, 4}, {79, 4},             // C
            {81, 4}, {79, 2}, {76, 2}, {72, 4}, {76, 4},                     // Am
            {74, 8}, {77, 4}, {81, 4},                                       // Dm
            {82, 4}, {81, 2}, {79, 2}, {77, 4}, {74, 4},                     // Bb
            {84, 4}, {82, 2}, {81, 2}, {79, 4}, {76, 4},                     // C
            {85, 8}, {81, 4}, {76, 4},                                       // A
            {73, 4}, {76, 4}, {79, 4}, {0, 4}});                             // A7
    // clang-format on
    return finishLoop(s);
}

PcmBuffer levelComplete() {
    // A quick run up to a held tonic over I-IV-V-I.
    Sequencer s(150.0, 4, 18);
    const int lead = s.addTrack({Kind::Lead, W::Square, 4000.0}, 0.35f);
    const int pad = s.addTrack({Kind::Pad, W::Saw, 1800.0}, 0.2f);
    const int bass = s.addTrack({Kind::Bass, W::Saw, 900.0}, 0.5f);
    const int kick = s.addTrack({Kind::Kick}, 0.6f);
    const int snare = s.addTrack({Kind::Snare}, 0.35f);
    const int hat = s.addTrack({Kind::Hat}, 0.3f);

    melody(s, lead, 0, {{67, 1}, {72, 1}, {76, 1}, {79, 1}, {84, 3}, {0, 1}, {79, 2}, {84, 8}});
    const Chord C{48}, F{41}, G{43};
    triad(s, pad, 0, C, 4, 24);
    triad(s, pad, 4, F, 4, 24);
    triad(s, pad, 8, G, 2, 24);
    triad(s, pad, 10, C, 8, 24);
    figure(s, bass, 0, C, "1---");
    figure(s, bass, 4, F, "1---");
    figure(s, bass, 8, G, "1-");
    figure(s, bass, 10, C, "1-------");
    drums(s, kick, 0, 1, "x...x...x.x.....", 1.0f);
    drums(s, snare, 0, 1, "........xx......", 1.0f);
    drums(s, hat, 0, 1, "..x...x...o.....", 1.0f);
    return s.renderOnce().master(-3.0);
}

PcmBuffer levelFailed() {
    // Four notes sliding down by semitones, the last one long and wavering.
    Sequencer s(112.0, 4, 22);
    const int lead = s.addTrack({Kind::Lead, W::Square, 2500.0}, 0.4f);
    const int bass = s.addTrack({Kind::Bass, W::Triangle, 700.0}, 0.6f);
    const int kick = s.addTrack({Kind::Kick}, 0.4f);
    melody(s, lead, 0, {{67, 3}, {0, 1}, {66, 3}, {0, 1}, {65, 3}, {0, 1}, {64, 10}});
    melody(s, bass, 0, {{48, 3}, {0, 1}, {47, 3}, {0, 1}, {46, 3}, {0, 1}, {45, 10}});
    drums(s, kick, 0, 1, "x...x...x...x...", 1.0f);
    return s.renderOnce().master(-3.0);
}

}  // namespace

const std::vector<SoundRecipe>& musicRecipes() {
    using K = SoundRecipe::Kind;
    static const std::vector<SoundRecipe> recipes = {
        {"uiMusic", K::MusicLoop, uiMusic},        {"gameMusic_1", K::MusicLoop, gameMusic1},
        {"gameMusic_2", K::MusicLoop, gameMusic2}, {"levelComplete", K::Jingle, levelComplete},
        {"levelFailed", K::Jingle, levelFailed},
    };
    return recipes;
}

}  // namespace art::sound
