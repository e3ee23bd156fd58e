// The sound part of the gallery: every sound reaches the runtime's library under its asset name,
// audible, and is written out as a WAV file (gallery/sounds in the test output folder) to listen
// to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "art/SoundAssets.h"
#include "art/sound/Catalogue.h"
#include "art/sound/WavFile.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"
#include "support/TestOutput.h"

namespace {

TEST(SoundGallery, EverySoundIsRegisteredAudibleAndWritten) {
    rt::SoundLibrary::clear();
    const auto previous = rt::Log::setSink([](const std::string&) {});
    art::registerSounds();
    rt::Log::setSink(previous);

    const std::filesystem::path folder = testsupport::outputRoot() / "gallery" / "sounds";
    std::filesystem::create_directories(folder);

    for (const auto& recipe : art::sound::Catalogue::recipes()) {
        SCOPED_TRACE(recipe.name);
        const auto pcm = rt::SoundLibrary::find(recipe.name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->name, recipe.name);
        EXPECT_EQ(pcm->channels, recipe.kind == art::sound::SoundRecipe::Kind::MusicLoop ? 2 : 1);
        EXPECT_EQ(rt::SoundLibrary::variantCount(recipe.name), std::size_t(recipe.variants));
        EXPECT_EQ(pcm->rate, 44100);
        int loudest = 0;
        for (auto s : pcm->samples) loudest = std::max(loudest, std::abs(int(s)));
        EXPECT_GT(loudest, 1000);
        const auto file = folder / (std::string(recipe.name) + ".wav");
        ASSERT_TRUE(art::sound::WavFile::write(file, pcm->samples, pcm->channels, pcm->rate));
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * pcm->samples.size());
    }
    EXPECT_EQ(rt::SoundLibrary::names().size(), art::sound::Catalogue::recipes().size());
    rt::SoundLibrary::clear();
}

}  // namespace
