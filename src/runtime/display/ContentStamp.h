#pragma once
#include <cstdint>

namespace rt {

// A process-wide counter for content versions. Every change to drawable content (a graphics
// list, bitmap pixels, a text layout) takes a fresh number, so a number identifies one state of
// one object and renderer caches can key on it without comparing contents.
inline std::uint64_t nextContentStamp() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace rt
