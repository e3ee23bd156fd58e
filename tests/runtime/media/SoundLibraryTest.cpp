// The sound library's variants and sounds still being made.
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <thread>

#include "runtime/media/SoundLibrary.h"
#include "runtime/utils/Random.h"

namespace {

class SoundLibraryTest : public ::testing::Test {
protected:
    void TearDown() override { rt::SoundLibrary::clear(); }
};

// Each lookup of a name with variants picks among all of them, and the picking draws nothing
// from the game's random source, so playing a sound cannot change what the game does next.
TEST_F(SoundLibraryTest, VariantsArePickedFromTheLibrarysOwnRandomSource) {
    for (std::int16_t v = 1; v <= 4; ++v) rt::SoundLibrary::addVariant("bomb", {v, v}, 1, 44100);
    EXPECT_EQ(rt::SoundLibrary::variantCount("bomb"), 4u);

    rt::seedRandom(7);
    const double expected = rt::random();
    rt::seedRandom(7);
    std::set<std::int16_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(rt::SoundLibrary::find("bomb")->samples[0]);
    EXPECT_EQ(seen, (std::set<std::int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(rt::random(), expected);

    // Registering a name again replaces all its variants.
    rt::SoundLibrary::registerPcm("bomb", {9, 9}, 1, 44100);
    EXPECT_EQ(rt::SoundLibrary::variantCount("bomb"), 1u);
    EXPECT_EQ(rt::SoundLibrary::find("bomb")->samples[0], 9);
}

TEST_F(SoundLibraryTest, VariantChoiceRepeatsFromASeed) {
    for (std::int16_t v = 1; v <= 3; ++v) rt::SoundLibrary::addVariant("eat", {v}, 1, 44100);
    const auto run = [] {
        rt::SoundLibrary::seedVariants(42);
        std::vector<std::int16_t> picks;
        for (int i = 0; i < 20; ++i) picks.push_back(rt::SoundLibrary::find("eat")->samples[0]);
        return picks;
    };
    EXPECT_EQ(run(), run());
}

// A sound still being made counts as present; its first lookup waits for it and keeps it.
TEST_F(SoundLibraryTest, PendingSoundIsWaitedForOnFirstUse) {
    std::promise<std::shared_ptr<const rt::PcmBuffer>> making;
    rt::SoundLibrary::registerPending("uiMusic", making.get_future().share());
    EXPECT_TRUE(rt::SoundLibrary::has("uiMusic"));
    EXPECT_FALSE(rt::SoundLibrary::isReady("uiMusic"));

    std::thread maker([&] {
        auto pcm = std::make_shared<rt::PcmBuffer>();
        pcm->name = "uiMusic";
        pcm->samples = {5, 5, 6, 6};
        pcm->channels = 2;
        making.set_value(pcm);
    });
    const auto found = rt::SoundLibrary::find("uiMusic");
    maker.join();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->channels, 2);
    EXPECT_TRUE(rt::SoundLibrary::isReady("uiMusic"));
    EXPECT_EQ(rt::SoundLibrary::find("uiMusic"), found);
}

// A sound whose making failed is absent rather than an error at every play.
TEST_F(SoundLibraryTest, FailedPendingSoundIsAbsent) {
    std::promise<std::shared_ptr<const rt::PcmBuffer>> making;
    rt::SoundLibrary::registerPending("gameMusic_1", making.get_future().share());
    making.set_exception(std::make_exception_ptr(std::runtime_error("synth failed")));
    EXPECT_EQ(rt::SoundLibrary::find("gameMusic_1"), nullptr);
    EXPECT_FALSE(rt::SoundLibrary::has("gameMusic_1"));
}

}  // namespace
