#include "art/SoundAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "art/sound/Catalogue.h"
#include "runtime/media/SoundLibrary.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace art {

namespace {

std::shared_ptr<const rt::PcmBuffer> toRuntime(const char* name, sound::PcmBuffer pcm) {
    auto out = std::make_shared<rt::PcmBuffer>();
    out->name = name;
    out->samples = std::move(pcm.samples);
    out->channels = pcm.channels;
    out->rate = pcm.sampleRate;
    return out;
}

// Takes its recipe by value: a loop may still be in the making while the program ends and the
// catalogue's table goes.
std::shared_ptr<const rt::PcmBuffer> makeLoop(sound::SoundRecipe recipe) {
    return toRuntime(recipe.name, recipe.build(0));
}

using ShortSounds = std::vector<std::pair<std::string, std::shared_ptr<const rt::PcmBuffer>>>;

// The effects and jingles are independent of each other, so they are made side by side; the
// result is the same for any thread count.
ShortSounds makeShortSounds() {
    using Kind = sound::SoundRecipe::Kind;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    sound::Catalogue catalogue;
    catalogue.build({Kind::Jingle, Kind::Effect}, threads);
    ShortSounds out;
    for (auto& [name, variants] : catalogue.release()) {
        for (auto& pcm : variants) out.emplace_back(name, toRuntime(name.c_str(), std::move(pcm)));
    }
    return out;
}

// The sounds are deterministic, so a program that registers them again (a test, a restart of
// the library) reuses what was made: everything is started once per process and kept.
struct Made {
    std::vector<std::pair<std::string, rt::SoundLibrary::Pending>> loops;
    std::shared_future<ShortSounds> shortSounds;
};

Made& made() {
    static constinit rt::ServiceSlot<Made> slot;
    return slot.get();
}

}  // namespace

void startSounds() {
    using Kind = sound::SoundRecipe::Kind;
    Made& m = made();
    if (m.shortSounds.valid()) return;
    for (const sound::SoundRecipe& r : sound::Catalogue::recipes()) {
        if (r.kind == Kind::MusicLoop)
            m.loops.emplace_back(r.name, std::async(std::launch::async, makeLoop, r).share());
    }
    m.shortSounds = std::async(std::launch::async, makeShortSounds).share();
}

void waitForSounds() {
    Made& m = made();
    if (m.shortSounds.valid()) m.shortSounds.wait();
    for (const auto& [name, pending] : m.loops) pending.wait();
}

double registerSounds() {
    const auto start = std::chrono::steady_clock::now();
    startSounds();
    Made& m = made();
    const ShortSounds& shortSounds = m.shortSounds.get();
    for (const auto& [name, pending] : m.loops) rt::SoundLibrary::registerPending(name, pending);
    std::set<std::string> replaced;
    for (const auto& [name, pcm] : shortSounds) {
        // The first variant replaces whatever the name held; the others join it.
        if (replaced.insert(name).second) {
            rt::SoundLibrary::registerPcm(name, pcm->samples, pcm->channels, pcm->rate);
        } else {
            rt::SoundLibrary::addVariant(name, pcm->samples, pcm->channels, pcm->rate);
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[128];
    std::snprintf(line, sizeof line, "sounds: %zu effects and jingles ready in %.0f ms",
                  shortSounds.size(), ms);
    rt::Log::write(line);
    return ms;
}

}  // namespace art
