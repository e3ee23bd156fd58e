/*
 * Keeps the table of sounds by name and hands out their sample buffers. Finished samples pass
 * through checked() before they enter the table, while a sound still being made enters as a
 * future. settle() turns that future into an ordinary variant, and find(), addVariant() and
 * variantCount() go through it, so they may block. has() and isReady() only look at the future and
 * never wait.
 */
#include "runtime/media/SoundLibrary.h"

#include <chrono>
#include <exception>
#include <random>
#include <stdexcept>

#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {

std::shared_ptr<const PcmBuffer> checked(const std::string& name, std::vector<std::int16_t> samples,
                                         int channels, int rate) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument("sound " + name + ": channel count must be 1 or 2");
    if (rate <= 0) throw std::invalid_argument("sound " + name + ": sample rate must be positive");
    // The channel count is already known to be 1 or 2, so the remainder is defined. With 2
    // channels, 6 samples make 3 frames, while 5 leave half a frame and are refused.
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("sound " + name + ": samples are not whole frames");
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->name = name;
    pcm->samples = std::move(samples);
    pcm->channels = channels;
    pcm->rate = rate;
    return pcm;
}

// The seed is fixed, so the same lookups give the same picks in each run until seedVariants() sets
// another.
std::minstd_rand& variantPicker() {
    static std::minstd_rand picker(0x5eed);
    return picker;
}

}  // namespace

SoundLibrary::Table& SoundLibrary::sounds() {
    static constinit ServiceSlot<Table> slot;
    return slot.get();
}

void SoundLibrary::registerPcm(const std::string& name, std::vector<std::int16_t> samples,
                               int channels, int rate) {
    // Checked before the table is touched, so a refused sound leaves the one already under this
    // name in place.
    auto pcm = checked(name, std::move(samples), channels, rate);
    sounds()[name] = Entry{{std::move(pcm)}, {}};
}

void SoundLibrary::addVariant(const std::string& name, std::vector<std::int16_t> samples,
                              int channels, int rate) {
    auto pcm = checked(name, std::move(samples), channels, rate);
    // A pending sound is waited for first, so it takes its place ahead of the new variant. The
    // pointer stays good because map entries do not move when others are added.
    Entry* entry = settle(name);
    if (entry == nullptr) entry = &sounds()[name];
    entry->variants.push_back(std::move(pcm));
}

void SoundLibrary::registerPending(const std::string& name, Pending pending) {
    sounds()[name] = Entry{{}, std::move(pending)};
}

SoundLibrary::Entry* SoundLibrary::settle(const std::string& name) {
    auto it = sounds().find(name);
    if (it == sounds().end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.pending.valid()) return &entry;
    // The future leaves the entry before its result is read. If the making failed, later lookups
    // find an entry without variants, and neither wait nor log the failure again.
    Pending pending = std::move(entry.pending);
    entry.pending = {};
    const auto start = std::chrono::steady_clock::now();
    // Asked before get(), which blocks; afterwards there would be no telling whether this lookup
    // had to wait.
    const bool waited = pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    try {
        if (auto pcm = pending.get()) entry.variants.push_back(std::move(pcm));
    } catch (const std::exception& e) {
        Log::write("sound " + name + " could not be made: " + e.what());
    }
    if (waited) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        Log::write("sound " + name + " was still being made; waited " + std::to_string(ms) + " ms");
    }
    return &entry;
}

std::shared_ptr<const PcmBuffer> SoundLibrary::find(const std::string& name) {
    Entry* entry = settle(name);
    if (entry == nullptr || entry->variants.empty()) return nullptr;
    // A lone variant is returned without a draw, so such lookups do not advance the generator.
    // With three variants the index is drawn from 0 to 2.
    if (entry->variants.size() == 1) return entry->variants.front();
    std::uniform_int_distribution<std::size_t> pick(0, entry->variants.size() - 1);
    return entry->variants[pick(variantPicker())];
}

bool SoundLibrary::has(const std::string& name) {
    auto it = sounds().find(name);
    // An entry whose making failed has neither a future nor variants once settled, and then counts
    // as absent.
    return it != sounds().end() && (it->second.pending.valid() || !it->second.variants.empty());
}

bool SoundLibrary::isReady(const std::string& name) {
    auto it = sounds().find(name);
    if (it == sounds().end()) return false;
    const Entry& entry = it->second;
    if (entry.pending.valid())
        return entry.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return !entry.variants.empty();
}

std::size_t SoundLibrary::variantCount(const std::string& name) {
    Entry* entry = settle(name);
    return entry == nullptr ? 0 : entry->variants.size();
}

std::vector<std::string> SoundLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : sounds()) out.push_back(name);
    return out;
}

void SoundLibrary::seedVariants(std::uint32_t seed) {
    variantPicker().seed(seed);
}

void SoundLibrary::clear() {
    sounds().clear();
}

}  // namespace rt
