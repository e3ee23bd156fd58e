#include "art/SoundAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "art/sound/Catalogue.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"

namespace art {

namespace {

std::shared_ptr<const rt::PcmBuffer> makeLoop(const sound::SoundRecipe* recipe) {
    sound::PcmBuffer pcm = recipe->build(0);
    auto out = std::make_shared<rt::PcmBuffer>();
    out->name = recipe->name;
    out->samples = std::move(pcm.samples);
    out->channels = pcm.channels;
    out->rate = pcm.sampleRate;
    return out;
}

}  // namespace

double registerSounds() {
    using Kind = sound::SoundRecipe::Kind;
    const auto start = std::chrono::steady_clock::now();
    for (const sound::SoundRecipe& r : sound::Catalogue::recipes()) {
        if (r.kind == Kind::MusicLoop) {
            rt::SoundLibrary::registerPending(r.name,
                                              std::async(std::launch::async, makeLoop, &r).share());
        }
    }
    // The short sounds are independent of each other, so they are made side by side; the
    // result is the same for any thread count.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    sound::Catalogue catalogue;
    catalogue.build({Kind::Jingle, Kind::Effect}, threads);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    auto built = catalogue.release();
    std::size_t count = 0;
    for (auto& [name, variants] : built) {
        for (auto& pcm : variants) {
            rt::SoundLibrary::addVariant(name, std::move(pcm.samples), pcm.channels,
                                         pcm.sampleRate);
            ++count;
        }
    }
    char line[128];
    std::snprintf(line, sizeof line, "sounds: %zu effects and jingles made in %.0f ms", count, ms);
    rt::Log::write(line);
    return ms;
}

}  // namespace art
