#pragma once

namespace art {

// Synthesises every sound of the game and registers each in the runtime's sound library under
// its asset name ("bomb", "uiMusic"). Call once at start-up, before anything plays. Returns the
// wall-clock milliseconds the synthesis took.
double registerSounds();

}  // namespace art
