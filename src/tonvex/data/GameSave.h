#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace tonvex::data {

// Single fields of the game's own save object (TonvexConst::GAME_NAME), which holds the key list
// "key" and the flag "sex" side by side; each write leaves the other fields alone. Failures are
// logged as "<what> not read: ..." or "<what> not saved: ...".
class GameSave {
public:
    // The stored value of `field`; null when there is none or the save cannot be read.
    static nlohmann::json read(const std::string& field, const std::string& what);
    // Stores `value` under `field` and writes the save; false when that failed.
    static bool write(const std::string& field, nlohmann::json value, const std::string& what);

    GameSave() = delete;
};

}  // namespace tonvex::data
