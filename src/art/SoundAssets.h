#pragma once

namespace art {

// Synthesises every sound of the game and registers each in the runtime's sound library under
// its asset name ("bomb", "uiMusic"), with all its variants. Call once at start-up, before
// anything plays. The effects and jingles are ready on return; the long music loops go on being
// made on worker threads and are registered as pending, so start-up does not wait for them (the
// first play of a loop waits only if it is still being made). The making starts here unless
// startSounds() started it. Returns the wall-clock milliseconds this call took.
double registerSounds();

// Starts making every sound on worker threads without registering anything, so that start-up
// can do other work (open the window) meanwhile. Calling it again does nothing.
void startSounds();

// Waits until every sound started is made. A program calls it before it ends, since the
// recipes the workers read go with the static data at exit.
void waitForSounds();

}  // namespace art
