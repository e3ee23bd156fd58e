#pragma once
#include <array>
#include <functional>
#include <nlohmann/json.hpp>

namespace tonvex::data {

// The fifteen key codes of the game's save object ("key"): three groups of five (one player;
// two players, player 1; two players, player 2), each up, left, down, right, bomb.
class SavedKeys {
public:
    static constexpr int COUNT = 15;
    static constexpr int GROUP = 5;
    // The first slot of the two-player game.
    static constexpr int TWO_PLAYERS = 5;
    static constexpr std::array<int, COUNT> DEFAULTS = {38, 37, 40, 39, 32, 87, 65, 83,
                                                        68, 32, 38, 37, 40, 39, 13};
    // Whether `code` has a name in the key-name table of `slot`.
    using Named = std::function<bool(int slot, int code)>;

    // The codes of a stored "key" value. Each entry is read on its own: a missing one, one that
    // is no whole number, or one without a name in its slot's table takes that slot's default;
    // a game whose slots then hold a code twice takes its defaults as a whole (the one-player
    // game's five slots; the two-player game's ten, both players together, as the key editor
    // keeps them). Nothing is written.
    static std::array<int, COUNT> read(const nlohmann::json& stored, const Named& named = {});
};

}  // namespace tonvex::data
