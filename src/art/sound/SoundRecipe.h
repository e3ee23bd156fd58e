#pragma once
#include "art/sound/PcmBuffer.h"

namespace art::sound {

// How one named sound is made. Music loops are marked so a library can build them apart. A sound
// heard many times a level has several variants, built by the same function from their index.
struct SoundRecipe {
    enum class Kind { Effect, Jingle, MusicLoop };

    const char* name;
    Kind kind;
    PcmBuffer (*build)(int variant);
    int variants = 1;
};

}  // namespace art::sound
