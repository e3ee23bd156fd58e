/*
 * Builds the table of worlds on the first call of all(), joining the block art's ranges and
 * palettes with the symbol names.
 */
#include "art/world/WorldLook.h"

namespace art {

const std::array<WorldLook::Entry, 6>& WorldLook::all() {
    static const std::array<Entry, 6> worlds = [] {
        static constexpr const char* NAMES[] = {"Mysterious", "Wedding", "Basketball",
                                                "Cavern",     "Egypt",   "Restaurant"};
        std::array<Entry, 6> e{};
        for (const BlockArt::Range& r : BlockArt::ranges()) {
            const auto i = static_cast<std::size_t>(r.world);
            // The slot comes from the range's own world, so the order of ranges() doesn't matter,
            // but NAMES must follow Id.
            e[i] = {r.world, NAMES[i], r.beginNum, r.walls, r.boxes, BlockArt::paletteOf(r.world)};
        }
        return e;
    }();
    return worlds;
}

const WorldLook::Entry& WorldLook::of(Id id) {
    return all()[static_cast<std::size_t>(id)];
}

}  // namespace art
