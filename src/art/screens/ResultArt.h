#pragma once
#include "runtime/display/ChildFactory.h"

namespace art {

// The level result screens "UI_LEVEL_COMPLETED_ONEP" and "UI_LEVEL_COMPLETED_TWOP" with the
// components they place: "levelTitle" (1 won, 2 lost; its "title" child's text carries the
// "[X]/[X]" the code fills in), "DIFFICULTYBONUS" (1 easy, 2 normal, 3 hard), "UiButton" (the
// dress-up button) and "MoreGamescopy2" (the more-games button of these and the game-over
// screens).
class ResultArt {
public:
    static void registerSymbols();

    // A stopped clip of six frames, one round badge per robot: frame n + 1 shows robot n.
    static rt::ChildFactory robotHeads(double size = 64);
};

}  // namespace art
