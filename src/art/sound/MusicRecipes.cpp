#include "art/sound/MusicRecipes.h"

#include <string>
#include <string_view>
#include <utility>

#include "art/sound/Reverb.h"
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

// Each bar's chord held as a triad, from bar `fromBar`.
void chords(Sequencer& s, int track, const std::vector<Chord>& bars, int transpose,
            int fromBar = 0) {
    for (std::size_t b = 0; b < bars.size(); ++b)
        triad(s, track, (fromBar + int(b)) * kBar, bars[b], kBar, transpose);
}

// A drum part: `text` is one bar ('x' hit, 'X' accent, 'o' open hat, 'g' ghost note, '.' rest)
// over `bars` bars.
void drums(Sequencer& s, int track, int fromBar, int bars, std::string_view text, float velocity) {
    for (int b = fromBar; b < fromBar + bars; ++b) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == '.') continue;
            const float accent = ch == 'X' ? 1.25f : ch == 'g' ? 0.35f : 1.0f;
            s.note(track, b * kBar + int(i), ch == 'o' ? 4 : 1, 60, velocity * accent);
        }
    }
}

// A drum part whose last bar of every `phrase` bars is `fill` instead: the turn into the next
// phrase.
void drumsWithFills(Sequencer& s, int track, int fromBar, int bars, std::string_view text,
                    std::string_view fill, int phrase, float velocity) {
    for (int b = fromBar; b < fromBar + bars; ++b) {
        const bool last = (b - fromBar + 1) % phrase == 0;
        drums(s, track, b, 1, last ? fill : text, velocity);
    }
}

using Phrase = std::initializer_list<std::pair<int, int>>;

// A melody as consecutive (note, steps) pairs; note 0 is a rest.
void melody(Sequencer& s, int track, int step, Phrase notes, float velocity = 1.0f,
            int transpose = 0) {
    for (auto [midi, length] : notes) {
        if (midi > 0) s.note(track, step, length, midi + transpose, velocity);
        step += length;
    }
}

PcmBuffer finishLoop(const Sequencer& s) {
    return s.renderLoop().master(LoudnessTier::Music);
}

// A light room for every loop; the tracks choose how much of themselves they send into it.
constexpr Reverb::Room kRoom{.size = 0.8, .damping = 0.35};

PcmBuffer uiMusic(int /*variant*/) {
    // Relaxed and bright, F major: intro, theme, bridge, varied theme (48 bars).
    Sequencer s(112.0, 4, 48 * kBar);
    s.useRoom(kRoom);
    const Chord F{41}, Dm{38, true}, Bb{46}, C{48}, Am{45, true}, Gm{43, true};
    const std::vector<Chord> intro = {F, Dm, Bb, C, F, Dm, Bb, C};
    const std::vector<Chord> theme = {F, Dm, Bb, C, F, Dm, Bb, C, Bb, C, Am, Dm, Gm, C, F, C};
    const std::vector<Chord> bridge = {Gm, C, Am, Dm, Bb, Gm, C, C};
    constexpr int kTheme = 8, kBridge = 24, kVariation = 32;

    const int pad = s.addTrack({Kind::Pad, W::Triangle}, 0.2f, -0.25f, 0.45f);
    const int bass = s.addTrack({Kind::Bass, W::Triangle, 900.0}, 0.6f);
    const int arp = s.addTrack({Kind::Pluck, W::Triangle}, 0.22f, 0.4f, 0.3f);
    const int lead = s.addTrack({Kind::Lead, W::Triangle, 4000.0}, 0.42f, -0.1f, 0.3f);
    const int bell = s.addTrack({Kind::Pluck, W::Sine, 6000.0}, 0.18f, -0.45f, 0.5f);
    const int kick = s.addTrack({Kind::Kick}, 0.55f);
    const int snare = s.addTrack({Kind::Snare}, 0.22f, 0.1f, 0.2f);
    const int hat = s.addTrack({Kind::Hat}, 0.2f, 0.35f, 0.05f);

    // Intro: the chords and the arpeggio alone, the beat coming in halfway.
    chords(s, pad, intro, 24);
    everyBar(s, arp, intro, "1.3.5.8.5.3.5.8.", 24);
    everyBar(s, bass, {F, Dm, Bb, C}, "1-------5-------", 0, 0.8f, 4);
    drums(s, kick, 4, 4, "x.......x.......", 0.8f);
    drums(s, hat, 6, 2, "..x...x...x...x.", 0.8f);
    drums(s, snare, 7, 1, "....x.......x.xx", 0.8f);

    // Theme and varied theme share the harmony; the variation changes the figures on top.
    for (int from : {kTheme, kVariation}) {
        const bool varied = from == kVariation;
        chords(s, pad, theme, 24, from);
        everyBar(s, bass, theme, varied ? "1---5-8-1-----5-" : "1-----5-8-----5-", 0, 1.0f, from);
        everyBar(s, arp, theme, varied ? "1.5.8.5.3.5.8.5." : "1.3.5.8.5.3.5.8.", 24, 1.0f, from);
        drumsWithFills(s, kick, from, 16, "x.......x.......", "x.......x...x...", 8, 1.0f);
        drumsWithFills(s, snare, from, 16, varied ? "....x..g....x..g" : "....x.......x...",
                       "....x...x.x.xxxx", 8, 1.0f);
        drums(s, hat, from, 16, varied ? "x.x.x.x.x.x.x.o." : "..x...x...x...x.", 1.0f);
    }

    // clang-format off
    const Phrase phrase = {
        {69, 2}, {72, 2}, {77, 4}, {76, 2}, {72, 2}, {69, 4},   // F
        {74, 2}, {77, 2}, {81, 4}, {79, 2}, {77, 2}, {74, 4},   // Dm
        {74, 4}, {72, 2}, {70, 2}, {74, 4}, {77, 4}};           // Bb
    const Phrase answer = {
        {77, 4}, {74, 2}, {77, 2}, {82, 6}, {81, 2},    // Bb
        {79, 4}, {76, 2}, {79, 2}, {84, 6}, {82, 2},    // C
        {81, 4}, {79, 2}, {76, 2}, {72, 4}, {76, 4},    // Am
        {77, 6}, {76, 2}, {74, 8},                      // Dm
        {74, 4}, {70, 2}, {74, 2}, {79, 4}, {77, 4},    // Gm
        {76, 4}, {79, 4}, {84, 4}, {82, 4},             // C
        {81, 8}, {79, 4}, {77, 4},                      // F
        {76, 4}, {74, 4}, {72, 4}, {0, 4}};             // C
    for (int from : {kTheme, kVariation}) {
        const int step = from * kBar;
        melody(s, lead, step, phrase);
        melody(s, lead, step + 3 * kBar, {{76, 6}, {74, 2}, {72, 4}, {0, 4}});
        melody(s, lead, step + 4 * kBar, phrase);
        melody(s, lead, step + 7 * kBar, {{79, 4}, {77, 2}, {76, 2}, {74, 4}, {72, 4}});
        melody(s, lead, step + 8 * kBar, answer);
    }
    // The variation's bell answers the tune an octave up, a beat behind.
    melody(s, bell, kVariation * kBar + 4, phrase, 0.8f, 12);
    melody(s, bell, (kVariation + 4) * kBar + 4, phrase, 0.8f, 12);

    // Bridge: half time, long notes over new chords, then a rising turn back to the intro.
    chords(s, pad, bridge, 24, kBridge);
    everyBar(s, bass, bridge, "1-------1---5---", 0, 1.0f, kBridge);
    everyBar(s, arp, bridge, "8...5...3...5...", 24, 0.8f, kBridge);
    drums(s, kick, kBridge, 8, "x...............", 1.0f);
    drumsWithFills(s, snare, kBridge, 8, "........x.......", "....x...x.x.x.xx", 8, 1.0f);
    drums(s, hat, kBridge, 8, "x...x...x...x...", 0.8f);
    melody(s, lead, kBridge * kBar,
           {{74, 12}, {72, 4}, {76, 16},               // Gm, C
            {72, 8}, {76, 8}, {77, 12}, {76, 4},       // Am, Dm
            {74, 8}, {77, 8}, {74, 12}, {70, 4},       // Bb, Gm
            {72, 4}, {76, 4}, {79, 4}, {84, 4},        // C
            {82, 4}, {79, 4}, {76, 4}, {72, 4}});      // C
    // clang-format on
    return finishLoop(s);
}

PcmBuffer gameMusic1(int /*variant*/) {
    // Driving, A minor, four on the floor: intro, theme, variation, breakdown, theme (64 bars).
    Sequencer s(140.0, 4, 64 * kBar);
    s.useRoom(kRoom);
    const Chord Am{45, true}, F{41}, G{43}, Em{40, true}, Dm{38, true}, E{40};
    const std::vector<Chord> intro = {Am, F, G, Am, Am, F, G, E};
    const std::vector<Chord> theme = {Am, F, G, Am, Am, F, G, Am, F, G, Em, Am, Dm, Em, F, E};
    const std::vector<Chord> breakdown = {F, G, Em, Am, Dm, Em, F, E};
    constexpr int kTheme = 8, kVariation = 24, kBreakdown = 40, kReprise = 48;

    const int bass = s.addTrack({Kind::Bass, W::Saw, 800.0}, 0.55f);
    const int stab = s.addTrack({Kind::Pluck, W::Saw, 2500.0}, 0.16f, 0.35f, 0.2f);
    const int lead = s.addTrack({Kind::Lead, W::Square, 3500.0}, 0.3f, -0.15f, 0.25f);
    const int harmony = s.addTrack({Kind::Lead, W::Triangle, 3000.0}, 0.18f, 0.4f, 0.3f);
    const int pad = s.addTrack({Kind::Pad, W::Saw, 1200.0}, 0.12f, -0.3f, 0.5f);
    const int kick = s.addTrack({Kind::Kick}, 0.75f);
    const int snare = s.addTrack({Kind::Snare}, 0.45f, 0.1f, 0.15f);
    const int hat = s.addTrack({Kind::Hat}, 0.22f, -0.35f, 0.05f);

    const auto stabs = [&](const std::vector<Chord>& bars, int from, std::string_view rhythm) {
        for (char tone : {'1', '3', '5'}) {
            std::string text(rhythm);
            for (char& ch : text) ch = ch == 'x' ? tone : ch;
            everyBar(s, stab, bars, text, 24, 1.0f, from);
        }
    };

    // Intro: bass and hats, the kick from bar 3, a snare roll into the theme.
    everyBar(s, bass, intro, "1-8-1-8-1-8-1-8-", 0, 0.9f);
    drums(s, hat, 0, 8, "x.X.x.X.x.X.x.X.", 0.9f);
    drums(s, kick, 2, 6, "x...x...x...x...", 1.0f);
    drums(s, snare, 6, 1, "....x.......x...", 1.0f);
    drums(s, snare, 7, 1, "x.x.x.x.xxxxXXXX", 0.9f);

    for (int from : {kTheme, kVariation, kReprise}) {
        const bool varied = from == kVariation;
        everyBar(s, bass, theme, varied ? "1-8-1--81-8-5-8-" : "1-8-1-8-1-8-1-8-", 0, 1.0f, from);
        stabs(theme, from, varied ? "x..x..x...x..x.." : "..x...x...x...x.");
        drums(s, kick, from, 16, "x...x...x...x...", 1.0f);
        drumsWithFills(s, snare, from, 16, varied ? "....x..g.g..x..g" : "....x.......x...",
                       "....x...x.x.xxxx", 8, 1.0f);
        drums(s, hat, from, 16, varied ? "xxXxxxXxxxXxxxXx" : "x.X.x.X.x.X.x.X.", 1.0f);
    }
    chords(s, pad, theme, 24, kReprise);

    // clang-format off
    const Phrase phrase = {
        {69, 2}, {72, 2}, {76, 2}, {81, 4}, {79, 2}, {76, 2}, {72, 2},  // Am
        {77, 4}, {76, 2}, {72, 2}, {69, 4}, {72, 4},                    // F
        {71, 2}, {74, 2}, {79, 4}, {77, 2}, {74, 2}, {71, 4}};          // G
    const Phrase climb = {
        {84, 4}, {81, 4}, {77, 4}, {81, 4},                          // F
        {83, 4}, {79, 4}, {74, 4}, {79, 4},                          // G
        {79, 4}, {76, 4}, {71, 4}, {76, 4},                          // Em
        {81, 8}, {76, 4}, {72, 4},                                   // Am
        {74, 2}, {77, 2}, {81, 4}, {77, 2}, {74, 2}, {69, 4},        // Dm
        {76, 2}, {79, 2}, {83, 4}, {79, 2}, {76, 2}, {71, 4},        // Em
        {72, 2}, {77, 2}, {81, 4}, {84, 8},                          // F
        {83, 4}, {80, 4}, {76, 4}, {71, 2}, {68, 2}};                // E
    for (int from : {kTheme, kReprise}) {
        const int step = from * kBar;
        melody(s, lead, step, phrase);
        melody(s, lead, step + 3 * kBar, {{72, 2}, {71, 2}, {69, 8}, {0, 4}});
        melody(s, lead, step + 4 * kBar, phrase);
        melody(s, lead, step + 7 * kBar, {{72, 2}, {71, 2}, {69, 2}, {76, 6}, {0, 4}});
        melody(s, lead, step + 8 * kBar, climb);
    }
    // The reprise doubles the climb a sixth below.
    melody(s, harmony, (kReprise + 8) * kBar, climb, 0.9f, -8);

    // Variation: the tune broken into a call on the lead and an answer on the harmony.
    const int v = kVariation * kBar;
    melody(s, lead, v, {{81, 2}, {0, 2}, {81, 2}, {79, 2}, {76, 4}, {72, 4}});
    melody(s, harmony, v + kBar, {{77, 2}, {0, 2}, {77, 2}, {76, 2}, {72, 4}, {69, 4}});
    melody(s, lead, v + 2 * kBar, {{79, 2}, {0, 2}, {79, 2}, {77, 2}, {74, 4}, {71, 4}});
    melody(s, harmony, v + 3 * kBar, {{72, 4}, {76, 4}, {81, 8}});
    melody(s, lead, v + 4 * kBar, phrase, 1.0f, -12);
    melody(s, lead, v + 7 * kBar, {{69, 4}, {72, 4}, {76, 4}, {81, 4}});
    melody(s, lead, v + 8 * kBar, climb, 0.9f, -12);
    melody(s, harmony, v + 8 * kBar + 8, climb, 0.6f);

    // Breakdown: no kick, held chords and a slow tune, then the build back.
    chords(s, pad, breakdown, 24, kBreakdown);
    everyBar(s, bass, breakdown, "1---------------", 0, 0.9f, kBreakdown);
    drums(s, hat, kBreakdown, 4, "....x.......x...", 0.8f);
    drums(s, hat, kBreakdown + 4, 4, "..x...x...x...x.", 0.9f);
    drums(s, kick, kBreakdown + 4, 3, "x.......x.......", 0.9f);
    drums(s, snare, kBreakdown + 6, 1, "x...x...x...x...", 0.7f);
    drums(s, snare, kBreakdown + 7, 1, "x.x.x.x.xxxxXXXX", 0.9f);
    melody(s, lead, kBreakdown * kBar,
           {{81, 12}, {79, 4}, {83, 16}, {79, 12}, {76, 4}, {81, 16},
            {77, 8}, {81, 8}, {79, 8}, {83, 8}, {84, 8}, {81, 8}, {80, 16}},
           0.8f);
    // clang-format on
    return finishLoop(s);
}

PcmBuffer gameMusic2(int /*variant*/) {
    // Bouncy and syncopated, D dorian: intro, theme, bridge, variation, turnaround (56 bars).
    Sequencer s(124.0, 4, 56 * kBar);
    s.useRoom(kRoom);
    const Chord Dm{38, true}, G{43}, Bb{46}, C{48}, Am{45, true}, A{45};
    const std::vector<Chord> intro = {Dm, G, Dm, G, Bb, C, Dm, C};
    const std::vector<Chord> theme = {Dm, G, Dm, G, Bb, C, Dm, C, Bb, C, Am, Dm, Bb, C, A, A};
    const std::vector<Chord> bridge = {Bb, C, Am, Dm, Bb, C, A, A};
    constexpr int kTheme = 8, kBridge = 24, kVariation = 32, kTurn = 48;

    const int pad = s.addTrack({Kind::Pad, W::Saw, 900.0}, 0.13f, 0.3f, 0.45f);
    const int bass = s.addTrack({Kind::Bass, W::Square, 600.0}, 0.55f);
    const int arp = s.addTrack({Kind::Pluck, W::Square, 3000.0}, 0.13f, -0.4f, 0.25f);
    const int lead = s.addTrack({Kind::Lead, W::Saw, 2200.0}, 0.28f, 0.1f, 0.25f);
    const int echo = s.addTrack({Kind::Pluck, W::Triangle, 4000.0}, 0.16f, -0.5f, 0.4f);
    const int kick = s.addTrack({Kind::Kick}, 0.7f);
    const int snare = s.addTrack({Kind::Snare}, 0.4f, -0.1f, 0.15f);
    const int hat = s.addTrack({Kind::Hat}, 0.2f, 0.35f, 0.05f);

    // Intro: the bass riff and the arpeggio, the beat joining on bar 5.
    chords(s, pad, intro, 24);
    everyBar(s, bass, intro, "1-..1-8.1-..5-7.", 0, 0.9f);
    everyBar(s, arp, {Bb, C, Dm, C}, "158.158.158.15.8", 24, 0.8f, 4);
    drums(s, kick, 4, 4, "x.....x...x.....", 1.0f);
    drums(s, hat, 4, 4, "x.o.x.o.x.o.x.ox", 0.8f);
    drums(s, snare, 7, 1, "....x.......x.xx", 1.0f);

    // Theme, variation and turnaround keep the groove; the variation thickens the hats.
    for (int from : {kTheme, kVariation}) {
        const bool varied = from == kVariation;
        chords(s, pad, theme, 24, from);
        everyBar(s, bass, theme, varied ? "1-.81-8.1-.85-7." : "1-..1-8.1-..5-7.", 0, 1.0f, from);
        everyBar(s, arp, theme, varied ? "8.51.8.51.8.5158" : "158.158.158.15.8", 24, 1.0f, from);
        drumsWithFills(s, kick, from, 16, "x.....x...x.....", "x.....x...x.x.x.", 8, 1.0f);
        drumsWithFills(s, snare, from, 16, varied ? "....x..g....x.g." : "....x.......x...",
                       "....x...xx.xx.xx", 8, 1.0f);
        drums(s, hat, from, 16, varied ? "xxoxxxoxxxoxxxox" : "x.o.x.o.x.o.x.ox", 1.0f);
    }

    // clang-format off
    const Phrase theme1 = {
        {0, 2}, {69, 2}, {74, 2}, {77, 2}, {0, 2}, {76, 2}, {74, 4},    // Dm
        {71, 2}, {74, 2}, {79, 4}, {0, 2}, {77, 2}, {76, 2}, {74, 2},    // G
        {0, 2}, {69, 2}, {74, 2}, {77, 2}, {81, 4}, {79, 2}, {77, 2},    // Dm
        {79, 6}, {77, 2}, {76, 2}, {74, 2}, {71, 4},                     // G
        {74, 4}, {77, 4}, {82, 6}, {81, 2},                              // Bb
        {79, 4}, {76, 4}, {72, 4}, {76, 4},                              // C
        {77, 2}, {76, 2}, {74, 2}, {69, 2}, {74, 8},                     // Dm
        {76, 4}, {79, 4}, {84, 6}, {0, 2}};                              // C
    const Phrase theme2 = {
        {77, 2}, {0, 2}, {77, 2}, {79, 2}, {81, 4}, {77, 4},             // Bb
        {79, 2}, {0, 2}, {79, 2}, {81, 2}, {84, 4}, {79, 4},             // C
        {81, 4}, {79, 2}, {76, 2}, {72, 4}, {76, 4},                     // Am
        {74, 8}, {77, 4}, {81, 4},                                       // Dm
        {82, 4}, {81, 2}, {79, 2}, {77, 4}, {74, 4},                     // Bb
        {84, 4}, {82, 2}, {81, 2}, {79, 4}, {76, 4},                     // C
        {85, 8}, {81, 4}, {76, 4},                                       // A
        {73, 4}, {76, 4}, {79, 4}, {0, 4}};                              // A7
    melody(s, lead, kTheme * kBar, theme1);
    melody(s, lead, (kTheme + 8) * kBar, theme2);
    // The variation puts the tune an octave down on the lead with a plucked echo above it.
    melody(s, lead, kVariation * kBar, theme1, 0.9f, -12);
    melody(s, echo, kVariation * kBar + 2, theme1, 0.7f);
    melody(s, lead, (kVariation + 8) * kBar, theme2);
    melody(s, echo, (kVariation + 8) * kBar + 3, theme2, 0.6f);

    // Bridge: half time and a long, searching line.
    chords(s, pad, bridge, 24, kBridge);
    everyBar(s, bass, bridge, "1-------5---8---", 0, 1.0f, kBridge);
    everyBar(s, arp, bridge, "1...5...8...5...", 24, 0.7f, kBridge);
    drums(s, kick, kBridge, 8, "x.........x.....", 1.0f);
    drumsWithFills(s, snare, kBridge, 8, "........x.......", "....x...x.x.xxxx", 8, 1.0f);
    drums(s, hat, kBridge, 8, "x...o...x...o...", 0.9f);
    melody(s, lead, kBridge * kBar,
           {{77, 8}, {74, 8}, {76, 8}, {79, 8}, {76, 12}, {72, 4}, {74, 16},
            {77, 8}, {82, 8}, {84, 8}, {79, 8}, {81, 12}, {79, 4}, {76, 8}, {73, 8}});
    // clang-format on

    // Turnaround: the intro's riff with the full beat, handing back to the intro.
    chords(s, pad, intro, 24, kTurn);
    everyBar(s, bass, intro, "1-..1-8.1-..5-7.", 0, 1.0f, kTurn);
    everyBar(s, arp, intro, "158.158.158.15.8", 24, 0.9f, kTurn);
    drums(s, kick, kTurn, 8, "x.....x...x.....", 1.0f);
    drumsWithFills(s, snare, kTurn, 8, "....x.......x...", "....x...x.x.x...", 8, 1.0f);
    drums(s, hat, kTurn, 8, "x.o.x.o.x.o.x.ox", 0.9f);
    melody(s, echo, kTurn * kBar, theme1, 0.6f, 12);
    return finishLoop(s);
}

PcmBuffer levelComplete(int /*variant*/) {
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
    return s.renderOnce().master(LoudnessTier::Jingle);
}

PcmBuffer levelFailed(int /*variant*/) {
    // Four notes sliding down by semitones, the last one long and wavering.
    Sequencer s(112.0, 4, 22);
    const int lead = s.addTrack({Kind::Lead, W::Square, 2500.0}, 0.4f);
    const int bass = s.addTrack({Kind::Bass, W::Triangle, 700.0}, 0.6f);
    const int kick = s.addTrack({Kind::Kick}, 0.4f);
    melody(s, lead, 0, {{67, 3}, {0, 1}, {66, 3}, {0, 1}, {65, 3}, {0, 1}, {64, 10}});
    melody(s, bass, 0, {{48, 3}, {0, 1}, {47, 3}, {0, 1}, {46, 3}, {0, 1}, {45, 10}});
    drums(s, kick, 0, 1, "x...x...x...x...", 1.0f);
    return s.renderOnce().master(LoudnessTier::Jingle);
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
