#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art::sound {

// Writes 16-bit PCM as a WAV file, for listening to the synthesised sounds outside the game.
class WavFile {
public:
    // Returns false when the file cannot be written.
    static bool write(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                      int channels, int sampleRate);
};

}  // namespace art::sound
