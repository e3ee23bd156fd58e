// The sounds reach the runtime's library, where the sound manager plays them by name.
#include <gtest/gtest.h>

#include <cstdlib>

#include "art/SoundAssets.h"
#include "art/sound/Catalogue.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"

namespace {

TEST(SoundAssets, EveryRecipeIsRegisteredAudibleUnderItsName) {
    rt::SoundLibrary::clear();
    // Log output is muted only while the sounds register. The old sink returns before the first
    // check, because a failing ASSERT leaves the test at once.
    const auto previous = rt::Log::setSink([](const std::string&) {});
    art::registerSounds();
    rt::Log::setSink(previous);

    for (const auto& recipe : art::sound::Catalogue::recipes()) {
        SCOPED_TRACE(recipe.name);
        const auto pcm = rt::SoundLibrary::find(recipe.name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->name, recipe.name);
        EXPECT_EQ(pcm->channels, 1);
        EXPECT_EQ(pcm->rate, 44100);
        int loudest = 0;
        // Widened to int first, so the lowest sample value has a positive counterpart.
        for (auto s : pcm->samples) loudest = std::max(loudest, std::abs(int(s)));
        EXPECT_GT(loudest, 1000);
    }
    // Equal counts rule out extra names, which the loop over recipes cannot notice.
    EXPECT_EQ(rt::SoundLibrary::names().size(), art::sound::Catalogue::recipes().size());
    rt::SoundLibrary::clear();
}

}  // namespace
