/*
 * Restores the match defaults; playerChosStage_ then holds a value instead of being unset.
 */
#include "tonvex/GameModel.h"

namespace tonvex {

void GameModel::init() {
    playerCount_ = 1;
    gameMode_ = "arcade";
    enemiesNum_ = 3;
    levels_ = 5;
    currentLevel_ = 1;
    stages_ = "random";
    difficulty_ = "easy";
    playerChosStage_ = "";
}

}  // namespace tonvex
