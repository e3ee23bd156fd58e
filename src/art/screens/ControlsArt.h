#pragma once

namespace art {

// "UI_CONTROLS": "ctrlField" with the fifteen key fields ("onePOneUp" ... "twoPTwoBomb") on
// their key caps ("onePOneUpMc" ..., the clips that glow while a field waits for a key), in
// three columns (one player; two players, player 1 and player 2), "messenge" (1 idle, 2 waiting
// for a key, 3 key refused, 4 keys saved) and the buttons "save", "defaule", "powerUps", "back".
class ControlsArt {
public:
    static void registerSymbols();
};

}  // namespace art
