/*
 * Finds five text fields for each of two players and fills them with the points of the human
 * players.
 */
#include "tonvex/ui/TwoPScore.h"

#include <string>

#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/UIManager.h"

namespace tonvex {

void TwoPScore::registerClass() {
    registerScreen<TwoPScore>(UIManager::TWO_P_SCORE);
}

void TwoPScore::findPointTexts() {
    const char* players[] = {"oneP", "twoP"};
    const char* fields[] = {"Kill", "Time", "Diffi", "Level", "Total"};
    for (std::size_t p = 0; p < 2; ++p) {
        for (std::size_t f = 0; f < 5; ++f) {
            // Prefix plus field name: p = 1, f = 4 asks for "twoPTotal", the text that twoPTotal()
            // reads back.
            texts_[p][f] = text((std::string(players[p]) + fields[f]).c_str());
        }
    }
}

void TwoPScore::fillPoints() {
    for (std::size_t p = 0; p < 2; ++p) {
        auto player = humanPlayer(p);
        // Without a player at this index its row keeps its texts.
        if (!player) continue;
        // Same order as fields in findPointTexts; the mode points land in the "Kill" text.
        const int values[] = {player->modePoint(), player->timePoint(), player->diffiPoint(),
                              player->levelPoint(), player->totalPoint()};
        for (std::size_t f = 0; f < 5; ++f) setNumber(texts_[p][f], values[f]);
    }
}

}  // namespace tonvex
