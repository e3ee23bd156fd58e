/*
 * Puts the total of a finished one-player run on the game-over screen: findTotals fetches the
 * score text, which fillTotals needs before it can write total_ into it.
 */
#include "tonvex/ui/OnePGameOver.h"

#include "tonvex/ui/UIManager.h"

namespace tonvex {

OnePGameOver::OnePGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int total, int code,
                           std::shared_ptr<SoundManger> soundManager)
    : AbstractGameOver(key, std::move(root), code, std::move(soundManager)), total_(total) {}

void OnePGameOver::registerClass() {
    registerScreen<OnePGameOver, int>(UIManager::ONE_P_GAME_OVER);
}

void OnePGameOver::findTotals() {
    score_ = totalText("score");
}

void OnePGameOver::fillTotals() {
    setNumber(score_, total_);
}

}  // namespace tonvex
