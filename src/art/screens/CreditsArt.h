#pragma once

namespace art {

// "UI_CREDITSboy" and "UI_CREDITSgirl": the credits with a back button, shown with player 1's
// kind of robot, and "BackBt", the back button of the help and settings screens.
class CreditsArt {
public:
    static void registerSymbols();
};

}  // namespace art
