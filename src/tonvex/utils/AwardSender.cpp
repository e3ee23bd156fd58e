/*
 * Picks awards from the state GameModel holds when called and hands them, like scores, to the
 * shared Award_HighScore instance. A line is traced only when a submission returns true, so a
 * refused one leaves no trace here.
 */
#include "tonvex/utils/AwardSender.h"

#include <string>

#include "framework/systemTool/Award_HighScore.h"
#include "quillet/utils/debug/Trace.h"
#include "tonvex/GameModel.h"

namespace tonvex {

namespace {

void send(const std::string& award) {
    if (framework::Award_HighScore::instance()->submitAchievement(award)) {
        quillet::Trace(award + " sended");
    }
}

}  // namespace

void AwardSender::sendAwardOnComplete() {
    // Stage and mode tests can both hold: a painting run at level 10 in Cavern sends award2 and
    // then award4.
    if (GameModel::stages() == "Mysterious") send("award1");
    if (GameModel::stages() == "Cavern") send("award2");
    if (GameModel::gameMode() == "collect" && GameModel::currentLevel() == 5) send("award3");
    if (GameModel::gameMode() == "painting" && GameModel::currentLevel() == 10) send("award4");
}

void AwardSender::sendScore(int score) {
    if (framework::Award_HighScore::instance()->submitScore(score)) {
        quillet::Trace("score " + std::to_string(score) + " submited");
    }
}

void AwardSender::sendAward5() {
    send("award5");
}

}  // namespace tonvex
