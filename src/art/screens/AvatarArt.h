#pragma once

namespace art {

// The set-avatar screen "UI_SetAvatar" ("robotPanel" holds the robot picture "robotMc" on a
// square tile, so it renders well stretched to a square; "saveBt", "backBt") and its three
// overlays over a dimmed screen: "UI_UploadingAvatar" (a turning spinner), "UI_UploadSuccess"
// ("backBt") and "UI_UploadFailed" ("backBt", "tryAgainBt").
class AvatarArt {
public:
    static constexpr double TILE = 160;
    static constexpr int SPINNER_FRAMES = 12;
    static void registerSymbols();
};

}  // namespace art
