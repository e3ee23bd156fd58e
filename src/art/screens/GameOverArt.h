#pragma once

namespace art {

// The end-of-run screens: "UI_CONGRATULATIONSONEP"/"UI_CONGRATULATIONSTOWP" (the run
// completed: a trophy, fireworks and the difficulty's text "txt_gameComplete") and
// "UI_GAMEOVERONEP"/"UI_GAMEOVERTOWP", each with the totals, the robots' heads, "back" and
// "moregames"; the "tryagainBt" button, the confetti flake "fallSnow" (white, the code tints
// it) and the firework clips "fireworkExp1" to "fireworkExp4", which remove themselves on
// frame 40.
class GameOverArt {
public:
    static constexpr int FIREWORK_FRAMES = 40;
    static void registerSymbols();
};

}  // namespace art
