#pragma once
#include <vector>

#include "art/sound/SoundRecipe.h"

namespace art::sound {

// The menu music, the two in-game loops and the two level-end jingles.
const std::vector<SoundRecipe>& musicRecipes();

}  // namespace art::sound
