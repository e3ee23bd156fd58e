/*
 * Holds the strings by which modes and stages are named across the engine; robot code, for one,
 * tests the current mode against PAINTING_MODE and COLLECT_MODE. The values are lookup keys, so
 * changing a world's spelling or letter case breaks its registry lookup.
 */
#pragma once

namespace tonvex {

// Mode identifiers and stage identifiers. A world's identifier is also its registry key after
// "korvan.tonvex4.maps.mapData.".
class GameModeConst {
public:
    static constexpr const char* ARCADE_MODE = "arcade";
    static constexpr const char* KILL_MODE = "kill";
    static constexpr const char* SPEED_MODE = "speed";
    static constexpr const char* WATER_MODE = "water";
    static constexpr const char* COLLECT_MODE = "collect";
    static constexpr const char* PAINTING_MODE = "painting";

    static constexpr const char* CITY_STAGE = "City";
    static constexpr const char* FARM_STAGE = "Farm";
    static constexpr const char* SHOP_STAGE = "Shop";
    static constexpr const char* WATER_STAGE = "Water";
    // Starts with a small letter, unlike the other stage identifiers.
    static constexpr const char* RANDOM_STAGE = "random";
    static constexpr const char* RESTAURANT_STAGE = "Restaurant";
    static constexpr const char* BASKETBALL_STAGE = "Basketball";
    static constexpr const char* WEDDING_STAGE = "Wedding";
    static constexpr const char* MYSTERIOUS_STAGE = "Mysterious";
    static constexpr const char* CAVERN_STAGE = "Cavern";
    static constexpr const char* EGYPT_STAGE = "Egypt";

    // The class only scopes constants, so no instance can be made.
    GameModeConst() = delete;
};

}  // namespace tonvex
