#pragma once

namespace art {

// The worlds' floors in the art library: the backgrounds "BackGround_<World>", one for each
// world, and "_brick", the plain floor piece of a floor tile without a picture of its own.
class WorldArt {
public:
    static void registerSymbols();
};

}  // namespace art
