/*
 * Shows two run totals fixed at construction: findTotals stores the "scoreOne" and "scoreTwo" text
 * fields and fillTotals writes the totals into them, so the find has to come first.
 */
#include "tonvex/ui/TwoPGameOver.h"

#include "tonvex/ui/UIManager.h"

namespace tonvex {

TwoPGameOver::TwoPGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int onePTotal,
                           int twoPTotal, int code, std::shared_ptr<SoundManger> soundManager)
    : AbstractGameOver(key, std::move(root), code, std::move(soundManager)),
      onePTotal_(onePTotal),
      twoPTotal_(twoPTotal) {}

void TwoPGameOver::registerClass() {
    // The two int arguments stand for the constructor's player totals, in that order.
    registerScreen<TwoPGameOver, int, int>(UIManager::TWO_P_GAME_OVER);
}

void TwoPGameOver::findTotals() {
    scoreOne_ = totalText("scoreOne");
    scoreTwo_ = totalText("scoreTwo");
}

void TwoPGameOver::fillTotals() {
    setNumber(scoreOne_, onePTotal_);
    setNumber(scoreTwo_, twoPTotal_);
}

}  // namespace tonvex
