#pragma once

namespace art {

// "UI_SELECTCHARACTER": the six robot icons (1 normal, 2 hover, 3 taken by player 1, 4 taken by
// player 2), the two stands "robotStage1"/"robotStage2" (1 normal, 2 hover, 3 being dressed),
// each holding the robot picture "robotMc", the label "tagP2" and the buttons "startBtn",
// "backBtn" and "setAvatarBt".
// "Art_clothPanel0".."Art_clothPanel5": the six clothes of one robot as icons "icon1".."icon6"
// (1 free, 2 free hover, 3 chosen, 4 chosen hover, 5 locked, 6 locked hover), each with the
// tooltip "infoPanel" ("infoText" holding a text with "[x]", and "bg").
class CharacterArt {
public:
    static void registerSymbols();
    // Where the screen puts the clothes panel, and the panel's size.
    static constexpr double PANEL_X = 240;
    static constexpr double PANEL_Y = 250;
    static constexpr double PANEL_W = 220;
    static constexpr double PANEL_H = 196;
};

}  // namespace art
