/*
 * Writes a 44-byte RIFF header field by field, then the samples as one block of little-endian
 * bytes.
 */
#include "art/sound/WavFile.h"

#include <fstream>

namespace art::sound {

namespace {

// WAV fields are little-endian whatever the machine.
void putLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavFile::write(const std::filesystem::path& path, const std::vector<int16_t>& samples,
                    int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) return false;
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    const uint32_t ch = uint32_t(channels);
    const uint32_t rate = uint32_t(sampleRate);
    out.write("RIFF", 4);
    // The RIFF size does not count its own tag and size field: 44 header bytes less 8 is 36.
    putLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // integer PCM
    putLe(out, ch, 2);
    putLe(out, rate, 4);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    putLe(out, rate * ch * 2, 4);
    putLe(out, ch * 2, 2);
    putLe(out, 16, 2);
    out.write("data", 4);
    putLe(out, dataBytes, 4);
    std::vector<char> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Unsigned, so the shift below brings in no sign bits: -2 becomes 0xFFFE, stored as FE FF.
        const auto u = uint16_t(samples[i]);
        bytes[2 * i] = char(u & 0xFF);
        bytes[2 * i + 1] = char(u >> 8);
    }
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

}  // namespace art::sound
