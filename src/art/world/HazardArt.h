#pragma once

namespace art {

// The hazards' symbols in the art library:
//   "Art_Basketball"  the court (one frame), baskets on the four side cells;
//   "Art_LavaOrgan"   the lava vent, 90 frames stopped on 1: lead-up 2..33, eruption 34..77,
//                     closing after it (the code steps it and plays its sound);
//   "Art_Piranha"     the biting plant: its bed and "flowerMc" holding "leftMc", "upMc",
//                     "rightMc" and "downMc", 30 frames each stopped on 1, bite on 12..21;
//   "Art_QuickSand1", "Art_QuickSand2"  the pits of the two colours, a looping swirl.
class HazardArt {
public:
    static void registerSymbols();
};

}  // namespace art
