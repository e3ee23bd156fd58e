/*
 * Starts from the defaults, lays each valid stored code over its slot, then checks each game for
 * duplicates.
 */
#include "tonvex/data/SavedKeys.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tonvex::data {

std::array<int, SavedKeys::COUNT> SavedKeys::read(const nlohmann::json& stored,
                                                  const Named& named) {
    std::array<int, COUNT> keys = DEFAULTS;
    if (!stored.is_array()) return keys;
    for (int i = 0; i < COUNT && i < static_cast<int>(stored.size()); ++i) {
        const auto& entry = stored[static_cast<std::size_t>(i)];
        std::optional<int> code;
        if (entry.is_number_integer()) {
            auto v = entry.get<long long>();
            if (v >= 0 && v <= std::numeric_limits<int>::max()) code = static_cast<int>(v);
        } else if (entry.is_number_float()) {
            double v = entry.get<double>();
            // 38.0 passes as 38 while 38.5 does not. The range is tested before the cast, which
            // would be undefined for a value int cannot hold.
            if (std::isfinite(v) && v == std::floor(v) && v >= 0 &&
                v <= std::numeric_limits<int>::max()) {
                code = static_cast<int>(v);
            }
        }
        // Without a name lookup, any code above 0 is accepted.
        if (code && (named ? named(i, *code) : *code > 0))
            keys[static_cast<std::size_t>(i)] = *code;
    }
    // Runs after the defaults are filled in, as these can clash too: 37 stored in slot 0 with slot
    // 1 missing gives 37 twice, so slots 0 to 4 all revert. The same code in both games is
    // allowed.
    for (auto [first, last] : {std::pair{0, TWO_PLAYERS}, std::pair{TWO_PLAYERS, COUNT}}) {
        bool twice = false;
        for (int a = first; a < last; ++a) {
            for (int b = a + 1; b < last; ++b) twice = twice || keys[a] == keys[b];
        }
        if (twice) {
            for (int a = first; a < last; ++a) keys[a] = DEFAULTS[a];
        }
    }
    return keys;
}

}  // namespace tonvex::data
