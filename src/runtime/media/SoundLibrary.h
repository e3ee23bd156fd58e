#pragma once
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/media/PcmBuffer.h"

namespace rt {

// The sounds of the art library by asset name ("bomb", "uiMusic"), made once at start-up.
//
// A name can hold several variants of one sound; each lookup picks one at random, from a
// generator of the library's own so that playing sounds never shifts the game's random draws.
// A sound can also be registered while it is still being made on another thread: the first
// lookup that needs it waits for it.
class SoundLibrary {
public:
    using Pending = std::shared_future<std::shared_ptr<const PcmBuffer>>;

    // Registers (or replaces) the sound `name` as its only variant. `samples` are interleaved
    // when `channels` is 2. Throws std::invalid_argument for a channel count other than 1 or 2,
    // a rate of 0 or less, or a sample count that is not a whole number of frames.
    static void registerPcm(const std::string& name, std::vector<std::int16_t> samples,
                            int channels, int rate);
    // Adds one more variant to `name` (the first when it has none), with the same checks.
    static void addVariant(const std::string& name, std::vector<std::int16_t> samples, int channels,
                           int rate);
    // Registers (or replaces) `name` as a sound still being made.
    static void registerPending(const std::string& name, Pending pending);
    // A variant of the sound `name`, waiting for it first if it is still being made; null when
    // there is none (or its making failed).
    static std::shared_ptr<const PcmBuffer> find(const std::string& name);
    // Whether `name` is registered, made or still being made.
    static bool has(const std::string& name);
    // Whether `name` can be played without waiting.
    static bool isReady(const std::string& name);
    static std::size_t variantCount(const std::string& name);
    static std::vector<std::string> names();
    // Restarts the variant choice from `seed` (tests).
    static void seedVariants(std::uint32_t seed);
    // Forgets every sound (tests).
    static void clear();

private:
    struct Entry {
        std::vector<std::shared_ptr<const PcmBuffer>> variants;
        Pending pending;
    };

public:
    // The whole table, and putting one back: tests undo what they registered.
    using Table = std::map<std::string, Entry>;
    static Table snapshot() { return sounds(); }
    static void restore(Table table) { sounds() = std::move(table); }

private:
    static Table& sounds();
    static Entry* settle(const std::string& name);
};

}  // namespace rt
