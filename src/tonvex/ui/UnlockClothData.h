#pragma once
#include <vector>

namespace tonvex {

// What one result screen's unlock step found: the players' robots and the clothes newly
// unlocked for each, in ascending order. The tip screen notes in isUsed1/isUsed2 that it has
// shown a player's unlock animation.
struct UnlockClothData {
    int robot1Id = 0;
    int robot2Id = 0;
    bool isUsed1 = false;
    bool isUsed2 = false;
    std::vector<int> unlockedClothes1;
    std::vector<int> unlockedClothes2;
};

}  // namespace tonvex
