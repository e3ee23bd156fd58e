#pragma once
#include "art/sound/PcmBuffer.h"

namespace art::sound {

// How one named sound is made. Music loops are marked so a library can build them on demand.
struct SoundRecipe {
    enum class Kind { Effect, Jingle, MusicLoop };

    const char* name;
    Kind kind;
    PcmBuffer (*build)();
};

}  // namespace art::sound
