#pragma once

namespace art {

// The worlds' backgrounds in the art library: "BackGround_<World>", one for each world.
class WorldArt {
public:
    static void registerSymbols();
};

}  // namespace art
