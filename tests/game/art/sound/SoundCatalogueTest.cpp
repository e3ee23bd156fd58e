// The game's sound library: every asset name the game plays exists, is audible, clean, and of
// the kind and length its use needs; the sounds keep their character.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "art/sound/Catalogue.h"
#include "art/sound/SoundMeter.h"

namespace art::sound {
namespace {

using Kind = SoundRecipe::Kind;

// Every sound the game asks for by name, written out here rather than taken from the library,
// so a renamed or dropped sound fails.
const struct Asset {
    const char* name;
    Kind kind;
} kAssets[] = {
    {"uiMusic", Kind::MusicLoop},     {"gameMusic_1", Kind::MusicLoop},
    {"gameMusic_2", Kind::MusicLoop}, {"levelComplete", Kind::Jingle},
    {"levelFailed", Kind::Jingle},    {"menuTouch", Kind::Effect},
    {"menuPress", Kind::Effect},      {"loadingBomb", Kind::Effect},
    {"unlockclothes", Kind::Effect},  {"addBomb", Kind::Effect},
    {"bomb", Kind::Effect},           {"fireworkExp", Kind::Effect},
    {"eatProp", Kind::Effect},        {"InvincibilitySound", Kind::Effect},
    {"getPlane", Kind::Effect},       {"getCar", Kind::Effect},
    {"getDragon", Kind::Effect},      {"getFog", Kind::Effect},
    {"useNombril", Kind::Effect},     {"dead", Kind::Effect},
    {"robotfall", Kind::Effect},      {"sheepfall", Kind::Effect},
    {"useSinker", Kind::Effect},      {"useBoxing", Kind::Effect},
    {"useGrenade", Kind::Effect},     {"useNinja", Kind::Effect},
    {"useLauncher", Kind::Effect},    {"useLaserReady", Kind::Effect},
    {"useLaserShoot", Kind::Effect},  {"useThrower", Kind::Effect},
    {"useWatergun", Kind::Effect},    {"useBowling", Kind::Effect},
    {"lavaOpen", Kind::Effect},       {"piranhaOpen", Kind::Effect},
    {"basketOpen", Kind::Effect},     {"light1", Kind::Effect},
    {"light3", Kind::Effect},         {"passCheckPoint", Kind::Effect},
};

class SoundCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Built lazily: each test (its own process under CTest) makes only what it looks at.
        built_ = std::make_unique<Catalogue>();
    }
    static void TearDownTestSuite() { built_.reset(); }
    static const PcmBuffer& sound(const char* name) {
        const PcmBuffer* pcm = built_->find(name);
        if (pcm == nullptr) throw std::runtime_error(std::string("no sound ") + name);
        return *pcm;
    }
    // Sign changes per second over [from, to) seconds, halved: the main frequency of a tonal
    // sound, the brightness of a noisy one.
    static double crossingHz(const PcmBuffer& pcm, double from, double to) {
        const std::size_t a = std::size_t(from * pcm.sampleRate);
        const std::size_t b = std::min(pcm.frames(), std::size_t(to * pcm.sampleRate));
        int crossings = 0;
        for (std::size_t i = a + 1; i < b; ++i) {
            crossings += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
        }
        return crossings * 0.5 * pcm.sampleRate / double(b - a);
    }

    // The strongest frequency between loHz and hiHz over [from, to) seconds (Goertzel scan).
    static double dominantHz(const PcmBuffer& pcm, double from, double to, double loHz,
                             double hiHz) {
        const std::size_t a = std::size_t(from * pcm.sampleRate);
        const std::size_t b = std::min(pcm.frames(), std::size_t(to * pcm.sampleRate));
        double best = loHz, bestPower = -1.0;
        for (double hz = loHz; hz <= hiHz; hz += 2.0) {
            const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / pcm.sampleRate);
            double s1 = 0.0, s2 = 0.0;
            for (std::size_t i = a; i < b; ++i) {
                const double s0 = pcm.samples[i] + k * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
            if (power > bestPower) {
                bestPower = power;
                best = hz;
            }
        }
        return best;
    }

    static std::unique_ptr<Catalogue> built_;
};

std::unique_ptr<Catalogue> SoundCatalogue::built_;

TEST_F(SoundCatalogue, EveryAssetExistsAudibleAndClean) {
    for (const Asset& a : kAssets) {
        SCOPED_TRACE(a.name);
        const SoundRecipe* recipe = Catalogue::recipe(a.name);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->kind, a.kind);
        const PcmBuffer& pcm = sound(a.name);
        EXPECT_EQ(pcm.sampleRate, 44100);
        // The loops are mixed in stereo; effects are placed by the mixer and stay mono.
        EXPECT_EQ(pcm.channels, a.kind == Kind::MusicLoop ? 2 : 1);
        const SoundMeter m = SoundMeter::measure(pcm);
        EXPECT_LE(m.peakDb, -1.0);
        EXPECT_GT(m.rmsDb, -40.0);
        EXPECT_LT(std::fabs(m.dcOffset), 0.002);
        switch (a.kind) {
            case Kind::MusicLoop:
                // 48 to 64 bars at the loops' tempos of 112 to 140 beats a minute.
                EXPECT_GE(m.seconds, 48 * 4 * 60.0 / 140.0 - 0.5);
                EXPECT_LE(m.seconds, 64 * 4 * 60.0 / 112.0 + 0.5);
                break;
            case Kind::Jingle:
                EXPECT_GE(m.seconds, 1.0);
                EXPECT_LE(m.seconds, 5.0);
                break;
            case Kind::Effect:
                EXPECT_GE(m.seconds, 0.02);
                EXPECT_LE(m.seconds, 2.0);
                // A one-shot starts and ends at rest, so it cannot click on or off.
                EXPECT_LT(std::abs(pcm.samples.front()), 200);
                EXPECT_EQ(pcm.samples.back(), 0);
                break;
        }
    }
    EXPECT_EQ(Catalogue::recipes().size(), std::size(kAssets));
}

// The joint from a loop's last sample to its first must be no bigger a step than the music
// makes anyway around it; a click there would be far bigger.
TEST_F(SoundCatalogue, MusicLoopsWrapWithoutAClick) {
    for (const char* name : {"uiMusic", "gameMusic_1", "gameMusic_2"}) {
        SCOPED_TRACE(name);
        const SoundMeter m = SoundMeter::measure(sound(name));
        EXPECT_LE(m.wrapStep, m.nearWrapMaxStep);
        EXPECT_GT(m.nearWrapMaxStep, 0);
    }
}

TEST_F(SoundCatalogue, TracksAreDistinct) {
    const PcmBuffer& menu = sound("uiMusic");
    const PcmBuffer& one = sound("gameMusic_1");
    const PcmBuffer& two = sound("gameMusic_2");
    EXPECT_NE(menu.frames(), one.frames());
    EXPECT_NE(one.frames(), two.frames());
    EXPECT_NE(menu.frames(), two.frames());
}

// Listening by proxy: the pitch (or brightness) movement that makes each sound read as what it
// is. Each row: where to look early and late, and whether it must rise or fall between them.
TEST_F(SoundCatalogue, SoundsKeepTheirCharacter) {
    const struct {
        const char* name;
        double earlyFrom, earlyTo, lateFrom, lateTo;
        bool rises;
    } cases[] = {
        {"eatProp", 0.005, 0.04, 0.05, 0.085, true},      // bright rising blip
        {"useLaserReady", 0.02, 0.12, 0.38, 0.48, true},  // charging up
        {"useLaserShoot", 0.0, 0.05, 0.15, 0.22, false},  // zap falling
        {"dead", 0.0, 0.12, 0.4, 0.52, false},            // falling wail
        {"robotfall", 0.0, 0.15, 0.6, 0.75, false},       // falling whistle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PcmBuffer& pcm = sound(c.name);
        const double early = crossingHz(pcm, c.earlyFrom, c.earlyTo);
        const double late = crossingHz(pcm, c.lateFrom, c.lateTo);
        if (c.rises) {
            EXPECT_GT(late, early * 1.15) << early << " -> " << late;
        } else {
            EXPECT_LT(late, early / 1.15) << early << " -> " << late;
        }
    }
}

// The jingles' melodies, read as the strongest note in the lead's range: the won jingle climbs
// from G4 to a held C6, the lost one slides from G4 down to E4.
TEST_F(SoundCatalogue, JinglesClimbOrFall) {
    const PcmBuffer& won = sound("levelComplete");
    EXPECT_NEAR(dominantHz(won, 0.0, 0.1, 300.0, 1200.0), 392.0, 8.0);
    EXPECT_NEAR(dominantHz(won, 1.1, 1.7, 300.0, 1200.0), 1046.5, 8.0);
    const PcmBuffer& lost = sound("levelFailed");
    EXPECT_NEAR(dominantHz(lost, 0.02, 0.35, 300.0, 450.0), 392.0, 6.0);
    EXPECT_NEAR(dominantHz(lost, 1.7, 2.6, 300.0, 450.0), 329.6, 6.0);
}

TEST_F(SoundCatalogue, BombIsADeepLongBoomAndTheTickIsSoftAndShort) {
    const PcmBuffer& bomb = sound("bomb");
    EXPECT_GE(bomb.seconds(), 0.8);
    EXPECT_LT(crossingHz(bomb, 0.1, 0.6), 600.0);
    EXPECT_GT(SoundMeter::measure(bomb).peakDb, -2.0);  // the loudest effect

    const PcmBuffer& tick = sound("menuTouch");
    EXPECT_LE(tick.seconds(), 0.1);
    EXPECT_LE(SoundMeter::measure(tick).peakDb, -10.0);
    EXPECT_GT(crossingHz(tick, 0.0, 0.02), 1000.0);
}

// Sounds are made once at start-up on worker threads; any shared mutable state in the synth
// would make them differ from a plain one-thread build, or from run to run.
// (The loops run the same code as the jingles, only longer, so the short sounds show it.)
TEST_F(SoundCatalogue, BuildIsDeterministicAcrossThreads) {
    built_->build({Kind::Jingle, Kind::Effect}, 4);
    Catalogue serial;
    serial.build({Kind::Jingle, Kind::Effect}, 1);
    for (const Asset& a : kAssets) {
        if (a.kind == Kind::MusicLoop) continue;
        SCOPED_TRACE(a.name);
        const auto* mine = serial.variants(a.name);
        const auto* theirs = built_->variants(a.name);
        ASSERT_EQ(mine->size(), theirs->size());
        for (std::size_t v = 0; v < mine->size(); ++v)
            EXPECT_TRUE((*mine)[v].samples == (*theirs)[v].samples) << "variant " << v;
    }
}

// Every sound sits in its loudness tier, written out here by hand so a sound that drifts out
// of its tier, or a tier that drifts, fails: explosions and jingles -12 LUFS, hazard warnings
// -15, pick-ups and weapons -16, interface ticks -20, music -24 (8 dB under the pick-ups).
TEST_F(SoundCatalogue, EverySoundIsLevelledToItsLoudnessTier) {
    const struct {
        double lufs;
        std::initializer_list<const char*> names;
    } tiers[] = {
        {-12.0, {"bomb", "loadingBomb", "levelComplete", "levelFailed", "unlockclothes"}},
        {-15.0, {"lavaOpen", "piranhaOpen", "basketOpen"}},
        {-16.0, {"addBomb",       "fireworkExp",   "eatProp",       "InvincibilitySound",
                 "getPlane",      "getCar",        "getDragon",     "getFog",
                 "useNombril",    "dead",          "robotfall",     "sheepfall",
                 "useSinker",     "useBoxing",     "useGrenade",    "useNinja",
                 "useLauncher",   "useLaserReady", "useLaserShoot", "useThrower",
                 "useWatergun",   "useBowling",    "light1",        "light3",
                 "passCheckPoint"}},
        {-20.0, {"menuTouch", "menuPress"}},
        {-24.0, {"uiMusic", "gameMusic_1", "gameMusic_2"}},
    };
    std::size_t checked = 0;
    for (const auto& tier : tiers) {
        for (const char* name : tier.names) {
            for (const PcmBuffer& pcm : *built_->variants(name)) {
                SCOPED_TRACE(name);
                const SoundMeter m = SoundMeter::measure(pcm);
                EXPECT_NEAR(m.integratedLufs, tier.lufs, 1.0);
                EXPECT_LE(m.peakDb, -1.0);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, std::size(kAssets));  // every sound has a tier
}

// The sounds heard many times a level come in variants that really differ but stay the same
// sound: alike in length and in the same tier.
TEST_F(SoundCatalogue, FrequentSoundsHaveDistinctVariants) {
    for (const char* name : {"bomb", "addBomb", "fireworkExp", "eatProp"}) {
        SCOPED_TRACE(name);
        const auto& variants = *built_->variants(name);
        ASSERT_GE(variants.size(), 3u);
        ASSERT_LE(variants.size(), 4u);
        for (std::size_t a = 0; a < variants.size(); ++a) {
            for (std::size_t b = a + 1; b < variants.size(); ++b)
                EXPECT_FALSE(variants[a].samples == variants[b].samples) << a << " " << b;
            EXPECT_NEAR(variants[a].seconds(), variants[0].seconds(), 0.5 * variants[0].seconds());
        }
    }
    EXPECT_EQ(built_->variants("dead")->size(), 1u);
}

// The blast opens with a crack: most of its first 10 ms of energy lies above 2 kHz, where the
// boom that follows has almost none.
TEST_F(SoundCatalogue, BombOpensWithABrightCrack) {
    for (const PcmBuffer& pcm : *built_->variants("bomb")) {
        EXPECT_GT(crossingHz(pcm, 0.0, 0.01), 2000.0);
        EXPECT_LT(crossingHz(pcm, 0.2, 0.6), 600.0);
    }
}

TEST_F(SoundCatalogue, UnknownNameIsAbsentAndLazyFindBuildsOnce) {
    Catalogue lazy;
    EXPECT_EQ(lazy.find("noSuchSound"), nullptr);
    EXPECT_EQ(Catalogue::recipe("Bomb"), nullptr);  // names are case-sensitive
    EXPECT_FALSE(lazy.isBuilt("bomb"));
    const PcmBuffer* first = lazy.find("bomb");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(lazy.isBuilt("bomb"));
    EXPECT_EQ(lazy.find("bomb"), first);
    EXPECT_FALSE(lazy.isBuilt("uiMusic"));
}

}  // namespace
}  // namespace art::sound
