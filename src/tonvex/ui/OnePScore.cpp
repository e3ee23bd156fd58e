/*
 * Fills the one-player result screen: findPointTexts fetches the five texts, and fillPoints then
 * writes player 0's points into them.
 */
#include "tonvex/ui/OnePScore.h"

#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/UIManager.h"

namespace tonvex {

void OnePScore::registerClass() {
    registerScreen<OnePScore>(UIManager::ONE_P_SCORE);
}

void OnePScore::findPointTexts() {
    kill_ = text("kill");
    time_ = text("time");
    difficulity_ = text("difficulity");
    levelScore_ = text("levelScore");
    total_ = text("total");
}

void OnePScore::fillPoints() {
    auto player = humanPlayer(0);
    // Without a player the texts keep their content, and total(), which reads the shown text back,
    // reports that.
    if (!player) return;
    setNumber(kill_, player->modePoint());
    setNumber(time_, player->timePoint());
    setNumber(difficulity_, player->diffiPoint());
    setNumber(levelScore_, player->levelPoint());
    setNumber(total_, player->totalPoint());
}

}  // namespace tonvex
