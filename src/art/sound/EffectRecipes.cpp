/*
 * Makes each short effect by layering tones and filtered noise into a one-shot mix and mastering
 * it to a loudness tier. The small helpers only fill in settings, so a builder can still adjust
 * fields such as the low-pass or tremolo before it calls render(). Noise seeds are fixed or
 * derived from the variant or the start time, so the same variant comes out the same each time.
 * The table at the end ties each asset name to its builder and, where a builder has several
 * versions, to their number.
 */
#include "art/sound/EffectRecipes.h"

#include "art/sound/Mixer.h"
#include "art/sound/Noise.h"
#include "art/sound/NoiseBurst.h"
#include "art/sound/Tone.h"

namespace art::sound {

namespace {

using Mode = StateVariableFilter::Mode;
using W = Waveform;

// A percussive envelope: instant attack, then a ring-out of `ring` seconds.
Envelope hit(double ring, double attack = 0.001) {
    // With a decay of 0 and a sustain of 1 the level stays full until the gate ends. At gate 0 the
    // envelope still holds the note for its attack, at least 1 ms, so hit(0.22) lasts 0.221
    // seconds.
    return {.attack = attack, .decay = 0.0, .sustain = 1.0, .release = ring};
}

Envelope adsr(double a, double d, double s, double r) {
    return {.attack = a, .decay = d, .sustain = s, .release = r};
}

// Pitch moves between the two frequencies over `sweep` seconds; equal frequencies with a sweep of
// 0 give a steady note. Designated initialisers must follow the order in which Tone declares its
// fields, and fields not named here keep their defaults.
Tone tone(W wave, double from, double to, double sweep, double gate, Envelope env,
          float gain = 1.0f) {
    return {.wave = wave,
            .pitch = {.from = from, .to = to, .seconds = sweep},
            .gate = gate,
            .envelope = env,
            .gain = gain};
}

// Here the swept pair is the filter cutoff, not a pitch. Layers that should not repeat the same
// noise need different seeds; addThud leaves the default in place.
NoiseBurst noise(Mode mode, double from, double to, double sweep, double gate, Envelope env,
                 float gain = 1.0f, double q = 0.7, uint32_t seed = 0x1234567u) {
    return {.gate = gate,
            .envelope = env,
            .filter = mode,
            .cutoff = {.from = from, .to = to, .seconds = sweep},
            .q = q,
            .gain = gain,
            .seed = seed};
}

// A struck metal sound: a few inharmonic partials, the higher ones dying first.
void addBell(Mixer& mix, double at, double hz, double ring, float gain) {
    static constexpr double kRatios[] = {1.0, 2.76, 5.40};
    static constexpr float kGains[] = {1.0f, 0.45f, 0.22f};
    for (int i = 0; i < 3; ++i) {
        // Dividing the ring by 1, 2 and 3 shortens the upper partials. For 620 Hz and a ring of
        // 0.45 that gives 620, 1711.2 and 3348 Hz ringing for 0.45, 0.225 and 0.15 seconds.
        mix.add(
            tone(W::Sine, hz * kRatios[i], hz * kRatios[i], 0.0, 0.0, hit(ring / (1.0 + i), 0.0015))
                .render(),
            at, gain * kGains[i]);
    }
}

// A thud as of something heavy landing: a falling sine with a dull noise smack.
void addThud(Mixer& mix, double at, float gain) {
    // The noise rings for 0.12 seconds and the sine for 0.22, so the smack marks the impact and
    // the low tone is left as the tail.
    mix.add(tone(W::Sine, 130.0, 42.0, 0.12, 0.0, hit(0.22)).render(), at, gain);
    mix.add(noise(Mode::LowPass, 900.0, 150.0, 0.1, 0.0, hit(0.12), 0.6f).render(), at, gain);
}

// Scattered short grains: crackles, bubbles, droplets. Times come from a fixed-seed generator.
template <typename MakeGrain>
void scatter(Mixer& mix, int count, double from, double span, uint32_t seed, MakeGrain grain) {
    // Each grain takes two draws, one for its time and one for its character. An extra draw in the
    // loop would shift every later grain.
    Noise pick(seed);
    for (int i = 0; i < count; ++i) {
        const double u = 0.5 * (pick.next() + 1.0f);
        // The span is cut into equal slots with one grain placed at random inside each, which
        // keeps grains in order and avoids long gaps. With count 5, from 0.1 and span 0.25, grain
        // 2 at u = 0.5 lands at 0.1 + 0.25 * 2.5 / 5 = 0.225.
        const double at = from + span * (double(i) + u) / count;
        // Later grains are quieter but never silent: the last of 5 gets 1 - 0.7 * 4 / 5 = 0.44.
        const float fall = 1.0f - 0.7f * float(i) / float(count);
        grain(mix, at, fall, 0.5 * (pick.next() + 1.0f));
    }
}

PcmBuffer menuTouch(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    m.add(tone(W::Sine, 2400.0, 2400.0, 0.0, 0.0, hit(0.025, 0.0006)).render());
    // An octave below the sine and at half its gain, this adds body without hiding the tick.
    m.add(tone(W::Triangle, 1200.0, 1200.0, 0.0, 0.0, hit(0.03, 0.0006)).render(), 0.0, 0.5f);
    return m.master(LoudnessTier::Interface);
}

PcmBuffer menuPress(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Sweep and gate are both 0.03, so the pitch arrives at 780 Hz just as the release starts. The
    // sine added below sits an octave above that, at 1560 Hz.
    Tone press = tone(W::Square, 520.0, 780.0, 0.03, 0.03, adsr(0.001, 0.02, 0.6, 0.06));
    press.lowPassHz = 3000.0;
    m.add(press.render());
    m.add(tone(W::Sine, 1560.0, 1560.0, 0.0, 0.0, hit(0.05)).render(), 0.02, 0.3f);
    return m.master(LoudnessTier::Interface);
}

PcmBuffer loadingBomb(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    m.add(noise(Mode::LowPass, 3000.0, 200.0, 0.25, 0.0, hit(0.3), 1.0f, 0.8, 71).render());
    m.add(tone(W::Sine, 120.0, 50.0, 0.15, 0.0, hit(0.25)).render(), 0.0, 0.8f);
    return m.master(LoudnessTier::Blast);
}

PcmBuffer unlockclothes(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    static constexpr double kArpeggio[] = {1046.5, 1318.5, 1568.0, 2093.0};
    // The notes climb a C major chord from C6 to C7, 80 ms apart. Each bell is still ringing when
    // the next begins, and the last one is louder to close the run.
    for (int i = 0; i < 4; ++i) addBell(m, 0.08 * i, kArpeggio[i], 0.55, i == 3 ? 1.0f : 0.7f);
    // Starting at 0.1 with a gate of 0.35 and a release of 0.25, the shimmer is over at 0.7,
    // before the last bell has rung out at about 0.79.
    NoiseBurst sparkle =
        noise(Mode::HighPass, 6000.0, 9000.0, 0.6, 0.35, adsr(0.2, 0, 1, 0.25), 0.12f, 0.9, 73);
    sparkle.flutterHz = 16.0;
    sparkle.flutterDepth = 0.8;
    m.add(sparkle.render(), 0.1);
    return m.master(LoudnessTier::Jingle);
}

PcmBuffer addBomb(int variant) {
    // Heard at every drop: each variant sets the bomb down a little differently.
    static constexpr double kPitch[] = {1.0, 0.9, 1.12, 0.95};
    // The remainder keeps the index inside the four-entry table for any variant from 0 up. Variant
    // 1 scales the sine to fall from 198 to 99 Hz.
    const double p = kPitch[variant % 4];
    Mixer m = Mixer::oneShot();
    m.add(tone(W::Sine, 220.0 * p, 110.0 * p, 0.05, 0.0, hit(0.12)).render());
    m.add(noise(Mode::BandPass, 1500.0 * p, 1500.0 * p, 0.0, 0.0, hit(0.03), 0.5f, 1.0,
                uint32_t(81 + variant))
              .render());
    // The hiss lengthens with the variant, from a gate of 0.12 to 0.18 for variants 0 to 3. It
    // uses the variant itself, not the remainder.
    NoiseBurst fuse = noise(Mode::HighPass, 5000.0, 5000.0, 0.0, 0.12 + 0.02 * variant,
                            adsr(0.02, 0, 1, 0.1), 0.25f, 0.7, uint32_t(83 + 7 * variant));
    fuse.grainHz = 8000.0 + 700.0 * variant;
    m.add(fuse.render(), 0.03);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer bomb(int variant) {
    // A crack on top of the boom, so the blast is felt at its first millisecond; the variants
    // differ in weight and debris so hundreds of blasts a level do not sound like one sample.
    static constexpr double kBoomHz[] = {95.0, 86.0, 104.0, 91.0};
    static constexpr double kRing[] = {1.15, 1.3, 1.0, 1.2};
    static constexpr double kCrackHz[] = {3500.0, 2800.0, 4200.0, 3200.0};
    // All the tables here share this index, so pitch, ring and crack of a variant belong together;
    // a fifth version needs an entry in each table, a new divisor and a new count in the recipe
    // list.
    const int v = variant % 4;
    Mixer m = Mixer::oneShot();
    // The crack and the click after it start at 0 and the two low layers 4 ms later, so the sharp
    // onset is not buried under the boom.
    m.add(noise(Mode::HighPass, kCrackHz[v], kCrackHz[v] * 0.6, 0.02, 0.0, hit(0.035, 0.0003), 1.3f,
                0.8, uint32_t(89 + v))
              .render());
    m.add(tone(W::Triangle, 900.0 + 150.0 * v, 200.0, 0.012, 0.0, hit(0.02, 0.0002)).render(), 0.0,
          0.6f);
    m.add(noise(Mode::LowPass, 2500.0, 110.0, 0.9, 0.0, hit(kRing[v], 0.002), 1.2f, 0.9,
                uint32_t(91 + 11 * v))
              .render(),
          0.004);
    // The pitch drops to a third, 95 to about 31.7 Hz for variant 0. Its ring is 0.2 seconds
    // shorter than the rumble's, so entries of kRing must stay above 0.2 to keep the release
    // positive.
    m.add(
        tone(W::Sine, kBoomHz[v], kBoomHz[v] / 3.0, 0.55, 0.0, hit(kRing[v] - 0.2, 0.002)).render(),
        0.004, 1.0f);
    // The grain rate rises from 300 to 420 across the variants. The debris ends near 0.73 seconds,
    // inside the ring of even the shortest boom.
    NoiseBurst debris = noise(Mode::BandPass, 500.0 + 40.0 * v, 250.0, 0.6, 0.0, hit(0.7), 0.5f,
                              1.2, uint32_t(93 + 13 * v));
    debris.grainHz = 300.0 + 40.0 * v;
    m.add(debris.render(), 0.03);
    return m.master(LoudnessTier::Blast);
}

PcmBuffer fireworkExp(int variant) {
    // A box breaking: a wooden snap and scattered splinters, placed anew in each variant.
    static constexpr double kSnapHz[] = {1800.0, 1500.0, 2100.0, 1700.0};
    const int v = variant % 4;
    Mixer m = Mixer::oneShot();
    m.add(noise(Mode::BandPass, kSnapHz[v], kSnapHz[v] / 3.0, 0.2, 0.0, hit(0.25), 1.0f, 0.9,
                uint32_t(101 + v))
              .render());
    m.add(tone(W::Sine, 180.0 - 12.0 * v, 70.0, 0.1, 0.0, hit(0.15)).render(), 0.0, 0.5f);
    // Higher variants throw more splinters over a longer time: 14 within 0.55 seconds for variant
    // 0, 20 within 0.7 for variant 3.
    scatter(m, 14 + 2 * v, 0.06, 0.55 + 0.05 * v, uint32_t(103 + 17 * v),
            [](Mixer& mix, double at, float gain, double u) {
                // One draw sets both brightness and length: u = 0.5 gives 4000 Hz and a 14 ms
                // ring. The seed comes from the start time, 305 at 0.2 seconds, so that splinters
                // do not all repeat one burst of noise.
                mix.add(noise(Mode::HighPass, 2500.0 + 3000.0 * u, 2500.0 + 3000.0 * u, 0.0, 0.0,
                              hit(0.008 + 0.012 * u), gain, 0.8, uint32_t(105 + at * 1000))
                            .render(),
                        at, 0.8f);
            });
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer eatProp(int variant) {
    // A bright rising blip; the variants take it to neighbouring notes of one chord.
    static constexpr double kTop[] = {1400.0, 1570.0, 1250.0, 1760.0};
    const int v = variant % 4;
    Mixer m = Mixer::oneShot();
    Tone up = tone(W::Square, 600.0, kTop[v], 0.09, 0.09, adsr(0.002, 0.03, 0.8, 0.05));
    up.pulseWidth = 0.25;
    up.lowPassHz = 6000.0;
    m.add(up.render());
    // This note enters at 0.08, just before the first one's gate ends at 0.09, so the two join
    // without a gap. For variant 0 it slides from 1792 to 2100 Hz.
    m.add(tone(W::Triangle, kTop[v] * 1.28, kTop[v] * 1.5, 0.05, 0.03, adsr(0.002, 0.02, 0.7, 0.06))
              .render(),
          0.08, 0.7f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer invincibilitySound(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    static constexpr double kRun[] = {523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0, 2093.0};
    for (int i = 0; i < 7; ++i) {
        // Notes start 45 ms apart but each lasts 160 ms with its release, so the tails overlap and
        // the run sounds connected.
        Tone step =
            tone(W::Square, kRun[i], kRun[i], 0.0, 0.04, adsr(0.002, 0.02, 0.7, 0.12), 0.5f);
        step.pulseWidth = 0.25;
        step.lowPassHz = 5000.0;
        m.add(step.render(), 0.045 * i);
    }
    // The glow lasts 0.95 seconds, while the run ends at about 0.43, so it carries the second half
    // alone.
    Tone glow = tone(W::Triangle, 400.0, 2400.0, 0.8, 0.75, adsr(0.05, 0, 1, 0.2), 0.5f);
    glow.tremoloHz = 12.0;
    glow.tremoloDepth = 0.7;
    m.add(glow.render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer getPlane(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    Tone engine = tone(W::Saw, 55.0, 150.0, 0.5, 0.55, adsr(0.02, 0, 1, 0.25));
    engine.tremoloHz = 26.0;
    engine.tremoloDepth = 0.6;
    engine.lowPassHz = 1200.0;
    m.add(engine.render());
    // Gate and envelope match the engine tone, so both layers swell and fade as one; change them
    // together.
    m.add(noise(Mode::LowPass, 500.0, 1200.0, 0.5, 0.55, adsr(0.02, 0, 1, 0.25), 0.3f, 0.9, 111)
              .render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer getCar(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Two honks, each of two notes a major third apart. A honk lasts 0.14 + 0.04 = 0.18 seconds,
    // which leaves 40 ms of silence before the second.
    for (double at : {0.0, 0.22}) {
        for (double hz : {392.0, 494.0}) {
            Tone horn = tone(W::Square, hz, hz, 0.0, 0.14, adsr(0.005, 0.02, 0.9, 0.04), 0.5f);
            horn.lowPassHz = 2000.0;
            m.add(horn.render(), at);
        }
    }
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer getDragon(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // The level peaks at 0.06, settles to 0.7 by 0.26 and fades out between 0.6 and 0.9. The
    // breath noise below uses the same envelope to stay joined to the growl.
    Tone growl = tone(W::Saw, 110.0, 70.0, 0.6, 0.6, adsr(0.06, 0.2, 0.7, 0.3));
    growl.vibratoHz = 7.0;
    growl.vibratoSemitones = 1.0;
    growl.tremoloHz = 30.0;
    growl.tremoloDepth = 0.4;
    growl.lowPassHz = 900.0;
    m.add(growl.render());
    m.add(noise(Mode::BandPass, 700.0, 300.0, 0.6, 0.6, adsr(0.06, 0.2, 0.7, 0.3), 0.8f, 1.2, 121)
              .render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer getFog(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Each croak lasts 0.14 seconds, so a 40 ms gap separates the two. The deep 45 Hz tremolo
    // gives them their rattle.
    for (double at : {0.0, 0.18}) {
        Tone croak = tone(W::Square, 180.0, 140.0, 0.1, 0.1, adsr(0.005, 0.03, 0.8, 0.04));
        croak.pulseWidth = 0.3;
        croak.tremoloHz = 45.0;
        croak.tremoloDepth = 0.9;
        croak.lowPassHz = 1500.0;
        m.add(croak.render(), at);
    }
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useNombril(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    addBell(m, 0.0, 620.0, 0.45, 1.0f);
    m.add(noise(Mode::HighPass, 4000.0, 4000.0, 0.0, 0.0, hit(0.03), 0.5f, 0.7, 131).render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer dead(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    Tone fall = tone(W::Square, 900.0, 110.0, 0.55, 0.55, adsr(0.005, 0, 1, 0.15), 0.8f);
    fall.vibratoHz = 8.0;
    fall.vibratoSemitones = 0.5;
    fall.lowPassHz = 2500.0;
    m.add(fall.render());
    // The thud lands at 0.55, when the falling tone's gate ends, and covers its 0.15 second
    // release.
    addThud(m, 0.55, 0.8f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer robotfall(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Gate plus release is 0.85 seconds, exactly where the thud starts; a change to either must
    // move the thud as well.
    m.add(tone(W::Sine, 1500.0, 180.0, 0.8, 0.8, adsr(0.01, 0, 1, 0.05), 0.7f).render());
    addThud(m, 0.85, 1.0f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer sheepfall(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Three parts follow end to end: the bleat stops at 0.45, the falling whistle runs from there
    // to 0.9, and the thud comes at 0.9.
    Tone baa = tone(W::Saw, 520.0, 440.0, 0.35, 0.35, adsr(0.02, 0.05, 0.8, 0.1), 0.8f);
    baa.vibratoHz = 9.0;
    baa.vibratoSemitones = 0.8;
    baa.lowPassHz = 2200.0;
    m.add(baa.render());
    m.add(tone(W::Triangle, 900.0, 200.0, 0.4, 0.4, adsr(0.01, 0, 1, 0.05), 0.5f).render(), 0.45);
    addThud(m, 0.9, 1.0f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useSinker(int /*variant*/) {
    // The whoosh builds for most of its 0.12 second gate and dies at 0.15, overlapping by 10 ms
    // the impact layers that both start at 0.14.
    Mixer m = Mixer::oneShot();
    m.add(noise(Mode::BandPass, 600.0, 2000.0, 0.12, 0.12, adsr(0.08, 0, 1, 0.03), 0.5f, 1.5, 141)
              .render());
    m.add(tone(W::Sine, 140.0, 45.0, 0.1, 0.0, hit(0.22)).render(), 0.14);
    m.add(noise(Mode::LowPass, 1200.0, 200.0, 0.1, 0.0, hit(0.15), 0.8f, 0.8, 143).render(), 0.14);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useBoxing(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // A slow attack and a 10 ms release make the swing grow and break off at 0.06, the moment the
    // two punch layers begin.
    m.add(noise(Mode::BandPass, 800.0, 1800.0, 0.06, 0.05, adsr(0.04, 0, 1, 0.01), 0.35f, 1.2, 151)
              .render());
    m.add(noise(Mode::LowPass, 2500.0, 300.0, 0.08, 0.0, hit(0.09), 1.0f, 0.8, 153).render(), 0.06);
    m.add(tone(W::Sine, 180.0, 60.0, 0.06, 0.0, hit(0.12)).render(), 0.06, 0.9f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useGrenade(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    m.add(tone(W::Sine, 3200.0, 3200.0, 0.0, 0.0, hit(0.06)).render(), 0.0, 0.3f);
    // Attack and release are both 0.12, which gives a swell that comes and goes evenly. The cutoff
    // sweep of 0.3 covers the whole burst, 0.18 gate plus 0.12 release.
    m.add(noise(Mode::BandPass, 400.0, 2500.0, 0.3, 0.18, adsr(0.12, 0, 1, 0.12), 1.0f, 2.0, 161)
              .render(),
          0.02);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useNinja(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Two swishes 70 ms apart, each followed 20 ms later by a faint ring of metal. Seeding by the
    // start time keeps the second from being a copy of the first.
    for (double at : {0.0, 0.07}) {
        m.add(noise(Mode::BandPass, 2000.0, 7000.0, 0.1, 0.04, adsr(0.02, 0, 1, 0.12), 1.0f, 3.0,
                    uint32_t(171 + at * 100))
                  .render(),
              at);
        addBell(m, at + 0.02, 2600.0, 0.2, 0.25f);
    }
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useLauncher(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    m.add(noise(Mode::LowPass, 2000.0, 400.0, 0.05, 0.0, hit(0.06), 0.8f, 0.8, 181).render());
    // The thrust follows the launch pop by 20 ms. The steady 200 Hz rumble added last has the same
    // gate, envelope and start, to give it weight underneath.
    NoiseBurst thrust =
        noise(Mode::BandPass, 300.0, 3000.0, 0.5, 0.5, adsr(0.03, 0, 1, 0.25), 1.0f, 1.5, 183);
    thrust.flutterHz = 40.0;
    thrust.flutterDepth = 0.3;
    m.add(thrust.render(), 0.02);
    m.add(noise(Mode::LowPass, 200.0, 200.0, 0.0, 0.5, adsr(0.03, 0, 1, 0.25), 0.6f, 0.8, 185)
              .render(),
          0.02);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useLaserReady(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // The rise takes the full gate, so the tone is cut at its highest pitch and leaves the charge
    // unresolved.
    Tone charge = tone(W::Saw, 180.0, 1400.0, 0.5, 0.5, adsr(0.02, 0, 1, 0.06), 0.8f);
    charge.tremoloHz = 20.0;
    charge.tremoloDepth = 0.5;
    charge.lowPassHz = 4000.0;
    m.add(charge.render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useLaserShoot(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    Tone zap = tone(W::Square, 2400.0, 220.0, 0.22, 0.2, adsr(0.001, 0.05, 0.7, 0.08));
    zap.pulseWidth = 0.15;
    m.add(zap.render());
    // Starts an octave below the square wave and shares its sweep time, gate and envelope, so the
    // two are heard as one falling zap.
    m.add(tone(W::Sine, 1200.0, 150.0, 0.22, 0.2, adsr(0.001, 0.05, 0.7, 0.08)).render(), 0.0,
          0.5f);
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useThrower(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    NoiseBurst roar = noise(Mode::LowPass, 1800.0, 1400.0, 0.55, 0.55, adsr(0.05, 0.1, 0.8, 0.25),
                            1.0f, 0.8, 191);
    roar.flutterHz = 22.0;
    roar.flutterDepth = 0.5;
    roar.grainHz = 6000.0;
    m.add(roar.render());
    // A steady band under the fluttering roar, with the same gate and envelope, fills the dips
    // that the flutter makes.
    m.add(noise(Mode::BandPass, 500.0, 500.0, 0.0, 0.55, adsr(0.05, 0.1, 0.8, 0.25), 0.6f, 1.0, 193)
              .render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useWatergun(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    NoiseBurst squirt =
        noise(Mode::BandPass, 1200.0, 3500.0, 0.25, 0.25, adsr(0.01, 0, 1, 0.12), 1.0f, 4.0, 201);
    squirt.flutterHz = 30.0;
    squirt.flutterDepth = 0.6;
    m.add(squirt.render());
    // Five droplets fall between 0.1 and 0.35, over the later part of the squirt. Each slides up
    // an octave in 30 ms; u = 0.5 goes from 1000 to 2000 Hz.
    scatter(m, 5, 0.1, 0.25, 203, [](Mixer& mix, double at, float gain, double u) {
        const double hz = 700.0 + 600.0 * u;
        mix.add(tone(W::Sine, hz, hz * 2.0, 0.03, 0.0, hit(0.03)).render(), at, 0.4f * gain);
    });
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer useBowling(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    NoiseBurst roll =
        noise(Mode::LowPass, 260.0, 260.0, 0.0, 0.9, adsr(0.05, 0, 1, 0.3), 1.0f, 0.8, 211);
    roll.flutterHz = 9.0;
    roll.flutterDepth = 0.6;
    m.add(roll.render());
    // The hum's tremolo has the same rate and depth as the flutter of the rolling noise, so both
    // layers turn at one speed; keep the pairs equal.
    Tone hum = tone(W::Sine, 55.0, 55.0, 0.0, 0.9, adsr(0.05, 0, 1, 0.3), 0.5f);
    hum.tremoloHz = 9.0;
    hum.tremoloDepth = 0.6;
    m.add(hum.render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer lavaOpen(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    m.add(noise(Mode::LowPass, 300.0, 150.0, 0.8, 0.8, adsr(0.15, 0, 1, 0.4), 1.0f, 0.9, 221)
              .render());
    m.add(noise(Mode::LowPass, 1500.0, 300.0, 0.5, 0.0, hit(0.5), 0.8f, 0.8, 223).render(), 0.05);
    // Ten bubbles spread from 0.1 to 1.0 seconds, inside the 1.2 seconds of the deep rumble. Each
    // triples its pitch as it pops: u = 0.5 goes from 255 to 765 Hz.
    scatter(m, 10, 0.1, 0.9, 225, [](Mixer& mix, double at, float gain, double u) {
        const double hz = 180.0 + 150.0 * u;
        mix.add(tone(W::Sine, hz, hz * 3.0, 0.04, 0.0, hit(0.05)).render(), at, 0.6f * gain);
    });
    return m.master(LoudnessTier::Warning);
}

PcmBuffer piranhaOpen(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    // Two snaps 130 ms apart, each a click with a short falling knock; the seed differs between
    // them.
    for (double at : {0.0, 0.13}) {
        m.add(noise(Mode::BandPass, 1800.0, 1800.0, 0.0, 0.0, hit(0.04), 0.8f, 1.0,
                    uint32_t(231 + at * 100))
                  .render(),
              at);
        m.add(tone(W::Sine, 300.0, 120.0, 0.05, 0.0, hit(0.06)).render(), at);
    }
    return m.master(LoudnessTier::Warning);
}

PcmBuffer basketOpen(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    Tone boing = tone(W::Sine, 180.0, 520.0, 0.12, 0.35, adsr(0.003, 0.1, 0.6, 0.15));
    boing.vibratoHz = 14.0;
    boing.vibratoSemitones = 1.5;
    // The wobble waits until the rise, which takes 0.12 seconds, is nearly done, so the upward
    // spring is heard first.
    boing.vibratoDelay = 0.1;
    m.add(boing.render());
    m.add(noise(Mode::LowPass, 1500.0, 1500.0, 0.0, 0.0, hit(0.03), 0.4f, 0.8, 241).render());
    return m.master(LoudnessTier::Warning);
}

// Shared by light1 and light3 so that they differ only in pitch and length: the latter is an
// octave higher and lasts 0.65 seconds against 0.25.
PcmBuffer lightBeep(double hz, double gate, double ring) {
    Mixer m = Mixer::oneShot();
    Tone beep = tone(W::Square, hz, hz, 0.0, gate, adsr(0.003, 0.02, 0.8, ring));
    beep.lowPassHz = 3000.0;
    m.add(beep.render());
    return m.master(LoudnessTier::PickUp);
}

PcmBuffer light1(int /*variant*/) {
    return lightBeep(880.0, 0.2, 0.05);
}

PcmBuffer light3(int /*variant*/) {
    return lightBeep(1760.0, 0.5, 0.15);
}

PcmBuffer passCheckPoint(int /*variant*/) {
    Mixer m = Mixer::oneShot();
    addBell(m, 0.0, 1318.5, 0.4, 0.8f);
    // A fourth higher and slightly louder, this bell enters while the first still rings, so the
    // pair reads as one rising chime.
    addBell(m, 0.1, 1760.0, 0.45, 1.0f);
    return m.master(LoudnessTier::PickUp);
}

}  // namespace

const std::vector<SoundRecipe>& effectRecipes() {
    using K = SoundRecipe::Kind;
    // Built once, on the first call. Names are matched exactly, capitals included. The fourth
    // value is the number of variants and must agree with the four-entry tables in those builders;
    // rows without it name builders that ignore their argument.
    static const std::vector<SoundRecipe> recipes = {
        {"menuTouch", K::Effect, menuTouch},
        {"menuPress", K::Effect, menuPress},
        {"loadingBomb", K::Effect, loadingBomb},
        {"unlockclothes", K::Effect, unlockclothes},
        {"addBomb", K::Effect, addBomb, 4},
        {"bomb", K::Effect, bomb, 4},
        {"fireworkExp", K::Effect, fireworkExp, 4},
        {"eatProp", K::Effect, eatProp, 4},
        {"InvincibilitySound", K::Effect, invincibilitySound},
        {"getPlane", K::Effect, getPlane},
        {"getCar", K::Effect, getCar},
        {"getDragon", K::Effect, getDragon},
        {"getFog", K::Effect, getFog},
        {"useNombril", K::Effect, useNombril},
        {"dead", K::Effect, dead},
        {"robotfall", K::Effect, robotfall},
        {"sheepfall", K::Effect, sheepfall},
        {"useSinker", K::Effect, useSinker},
        {"useBoxing", K::Effect, useBoxing},
        {"useGrenade", K::Effect, useGrenade},
        {"useNinja", K::Effect, useNinja},
        {"useLauncher", K::Effect, useLauncher},
        {"useLaserReady", K::Effect, useLaserReady},
        {"useLaserShoot", K::Effect, useLaserShoot},
        {"useThrower", K::Effect, useThrower},
        {"useWatergun", K::Effect, useWatergun},
        {"useBowling", K::Effect, useBowling},
        {"lavaOpen", K::Effect, lavaOpen},
        {"piranhaOpen", K::Effect, piranhaOpen},
        {"basketOpen", K::Effect, basketOpen},
        {"light1", K::Effect, light1},
        {"light3", K::Effect, light3},
        {"passCheckPoint", K::Effect, passCheckPoint},
    };
    return recipes;
}

}  // namespace art::sound
