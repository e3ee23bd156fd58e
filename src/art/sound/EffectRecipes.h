#pragma once
#include <vector>

#include "art/sound/SoundRecipe.h"

namespace art::sound {

// Every short effect the game plays by asset name.
const std::vector<SoundRecipe>& effectRecipes();

}  // namespace art::sound
