#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/media/PcmBuffer.h"

namespace rt {

// The sounds of the art library by asset name ("bomb", "uiMusic"), made once at start-up.
class SoundLibrary {
public:
    // Registers (or replaces) the sound `name`. `samples` are interleaved when `channels` is 2.
    // Throws std::invalid_argument for a channel count other than 1 or 2, a rate of 0 or less,
    // or a sample count that is not a whole number of frames.
    static void registerPcm(const std::string& name, std::vector<std::int16_t> samples,
                            int channels, int rate);
    // The sound `name`, or null.
    static std::shared_ptr<const PcmBuffer> find(const std::string& name);
    static bool has(const std::string& name) { return find(name) != nullptr; }
    static std::vector<std::string> names();
    // Forgets every sound (tests).
    static void clear();

private:
    static std::map<std::string, std::shared_ptr<const PcmBuffer>>& sounds();
};

}  // namespace rt
