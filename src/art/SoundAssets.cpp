#include "art/SoundAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "art/sound/Catalogue.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"

namespace art {

double registerSounds() {
    using Kind = sound::SoundRecipe::Kind;
    const auto start = std::chrono::steady_clock::now();
    // The sounds are independent of each other, so they are made side by side; the result is
    // the same for any thread count.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    sound::Catalogue catalogue;
    catalogue.build({Kind::MusicLoop, Kind::Jingle, Kind::Effect}, threads);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    auto built = catalogue.release();
    for (auto& [name, pcm] : built) {
        rt::SoundLibrary::registerPcm(name, std::move(pcm.samples), pcm.channels, pcm.sampleRate);
    }
    char line[96];
    std::snprintf(line, sizeof line, "sounds: %zu made in %.0f ms", built.size(), ms);
    rt::Log::write(line);
    return ms;
}

}  // namespace art
