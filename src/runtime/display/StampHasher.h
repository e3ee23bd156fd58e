#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rt {

// Mixes numbers into a 64-bit key for render caches (not for security).
class StampHasher {
public:
    StampHasher& add(std::uint64_t v) {
        h_ ^= v + 0x9E3779B97F4A7C15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0xFF51AFD7ED558CCDull;
        h_ ^= h_ >> 33;
        return *this;
    }
    StampHasher& add(double v) { return add(std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v)); }
    StampHasher& add(const void* p) {
        return add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)));
    }
    // The bytes of `text` (a string's content, not its address).
    StampHasher& add(std::string_view text) {
        add(static_cast<std::uint64_t>(text.size()));
        for (std::size_t i = 0; i < text.size(); i += 8) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, text.data() + i, std::min<std::size_t>(8, text.size() - i));
            add(chunk);
        }
        return *this;
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

}  // namespace rt
