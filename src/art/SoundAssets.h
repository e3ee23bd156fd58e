#pragma once

namespace art {

// Synthesises every sound of the game and registers each in the runtime's sound library under
// its asset name ("bomb", "uiMusic"), with all its variants. Call once at start-up, before
// anything plays. The effects and jingles are ready on return; the long music loops go on being
// made on worker threads and are registered as pending, so start-up does not wait for them (the
// first play of a loop waits only if it is still being made). Returns the wall-clock
// milliseconds the part made before returning took.
double registerSounds();

}  // namespace art
