#pragma once

namespace art {

// "UI_loading": the movie's loading screen, with the 100-frame bar "processBarMc" (frame n
// shows n per cent).
class LoadingArt {
public:
    static constexpr double BAR_X = 150, BAR_Y = 330, BAR_W = 400, BAR_H = 26;
    static void registerSymbols();
};

}  // namespace art
