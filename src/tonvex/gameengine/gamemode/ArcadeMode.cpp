/*
 * Decides a level by which side still has robots. end() and timeOut() both take the sides from the
 * run's robot list and call win() or lose(), and countScore() then adds up the humans' points.
 */
#include "tonvex/gameengine/gamemode/ArcadeMode.h"

#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/robot/AIRobot.h"
#include "tonvex/gameengine/robot/PersonRobot.h"

namespace tonvex {

void ArcadeMode::init() {
    readValues(false);
    if (auto run = game()) run->allAttactRobot = "PersonRobot";
    initMap();
    gameEnded = false;
}

int ArcadeMode::count(const AbstractPlayer& player) const {
    return player.scoreData();
}

// A robot of neither type counts for no side, and without a run both counts are 0.
std::pair<int, int> ArcadeMode::sides() const {
    int humans = 0, computers = 0;
    if (auto run = game()) {
        for (const auto& robot : run->robots) {
            if (dynamic_cast<PersonRobot*>(robot.get()))
                ++humans;
            else if (dynamic_cast<AIRobot*>(robot.get()))
                ++computers;
        }
    }
    return {humans, computers};
}

// Neither win nor lose tests gameEnded: end() and timeOut() decide when they call.
void ArcadeMode::win() {
    finish(true, "winCartoon", &ArcadeMode::winHandler);
}

void ArcadeMode::lose() {
    finish(false, "loseCartoon", &ArcadeMode::loseHandler);
}

void ArcadeMode::end() {
    auto run = game();
    if (!run) return;
    if (run->deadRobotPlayer) run->deadRobotPlayer->deleteRobot();
    auto [humans, computers] = sides();
    if (gameEnded) return;
    // The humans are tested first, so a level that leaves both sides empty is lost.
    if (humans == 0) {
        lose();
        gameEnded = true;
    } else if (computers == 0) {
        gameEnded = true;
        win();
    }
}

void ArcadeMode::timeOut() {
    auto run = game();
    if (!run) return;
    auto [humans, computers] = sides();
    // With several players, 2 humans against 3 computers lose and 2 against 2 win; a single player
    // wins whatever the counts.
    if (run->playerCount > 1 && humans < computers)
        lose();
    else
        win();
}

void ArcadeMode::countScore(bool won) {
    auto run = game();
    if (!run) return;
    for (const auto& player : run->personalPlayers) {
        // With gameTime 180 and pastTime 150 a win gives 300 time points.
        player->timePoint(won ? (run->gameTime - run->pastTime) * 10 : 0);
        if (won) player->diffiPoint(diffPoint());
        player->levelPoint(player->levelPoint() + player->diffiPoint() + player->timePoint());
        // Must follow the line above, as the total takes in the finished level sum.
        player->totalPoint(player->totalPoint() + player->levelPoint());
    }
}

}  // namespace tonvex
