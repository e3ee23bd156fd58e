/*
 * Picks the rules object for a game mode, loads the mode's values into the Game and carries a
 * round from its end to the points and the next step. win, lose and timeOut share the gameEnded
 * latch, so the first of them decides and later calls are ignored until init or reInit clears it.
 * Each goes through finish, which plays the music and a cartoon; a handler then counts the points,
 * reports a result code and calls overInit.
 */
#include "tonvex/gameengine/gamemode/AbstractGameMode.h"

#include "runtime/system/Log.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/AIPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/gameengine/gamemode/ArcadeMode.h"
#include "tonvex/gameengine/gamemode/CollectMode.h"
#include "tonvex/gameengine/gamemode/GameModeConst.h"
#include "tonvex/gameengine/gamemode/KillMode.h"
#include "tonvex/gameengine/gamemode/PaintingMode.h"
#include "tonvex/gameengine/gamemode/SpeedMode.h"
#include "tonvex/gameengine/gamemode/WaterMode.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/utils/XmlManager.h"

namespace tonvex {

// The element is the root of this mode's path in the game data; the values and the prop list are
// read from below it.
AbstractGameMode::AbstractGameMode(const std::shared_ptr<Game>& game, std::string element)
    : game_(game), element_(std::move(element)) {}

std::shared_ptr<AbstractGameMode> AbstractGameMode::create(const std::string& mode,
                                                           const std::shared_ptr<Game>& game) {
    if (mode == GameModeConst::KILL_MODE) return std::make_shared<KillMode>(game);
    if (mode == GameModeConst::COLLECT_MODE) return std::make_shared<CollectMode>(game);
    if (mode == GameModeConst::PAINTING_MODE) return std::make_shared<PaintingMode>(game);
    if (mode == GameModeConst::SPEED_MODE) return std::make_shared<SpeedMode>(game);
    if (mode == GameModeConst::WATER_MODE) return std::make_shared<WaterMode>(game);
    if (mode != GameModeConst::ARCADE_MODE)
        rt::Log::write("game run: no rules for mode \"" + mode + "\"; playing arcade rules");
    return std::make_shared<ArcadeMode>(game);
}

// Lives, win count and prop time are the same for all difficulties, while answer time and
// randomActionNum are looked up by difficulty. Without withTextCol the game's textColNum keeps its
// value.
void AbstractGameMode::readValues(bool withTextCol) {
    auto run = game();
    if (!run) return;
    const std::string& diff = GameModel::difficulty();
    run->personLife = XmlManager::integer(element_, "personLife");
    run->aiLife = XmlManager::integer(element_, "aiLife");
    run->levelWinNum = XmlManager::integer(element_, "levelWinNum");
    if (withTextCol) run->textColNum = XmlManager::integer(element_, "textColNum");
    run->propBornTime = XmlManager::integer(element_, "propborn");
    run->aiAnswerTime = answerTimeFor(diff);
    run->randomActionNum = XmlManager::number(element_ + "/randomActionNum", diff);
}

int AbstractGameMode::answerTimeFor(const std::string& difficulty) const {
    return XmlManager::integer(element_ + "/aiAnswerTime", difficulty);
}

void AbstractGameMode::initMap() {
    // The map builder shares the list object, so it is refilled in place.
    if (auto run = game()) *run->mapPropArr = XmlManager::propList(element_, GameModel::stages());
}

void AbstractGameMode::init() {
    readValues(true);
    if (auto run = game()) run->allAttactRobot = "AbstractRobot";
    initMap();
    gameEnded = false;
}

// Refills the props and reopens the round but does not read the lives, times and win count again,
// so the game keeps its current ones.
void AbstractGameMode::reInit() {
    initMap();
    gameEnded = false;
}

void AbstractGameMode::finish(bool completeMusic, const char* cartoon,
                              void (AbstractGameMode::*handler)()) {
    auto run = game();
    if (!run) return;
    run->stopPause();
    if (auto sound = run->soundManager()) {
        sound->nullGameMusic();
        if (completeMusic)
            sound->creatLevelCompleteMusic();
        else
            sound->creatLevelFailedMusic();
    }
    // The cartoon's callback holds the mode weakly: it does not keep the mode alive, and if the
    // mode is gone when the cartoon ends, no handler runs. shared_from_this requires the mode to
    // be owned by a shared_ptr, as create() arranges.
    std::weak_ptr<AbstractGameMode> weak = shared_from_this();
    run->playEndCartoon(cartoon, [weak, handler] {
        if (auto mode = weak.lock()) ((*mode).*handler)();
    });
}

void AbstractGameMode::win() {
    if (gameEnded) return;
    // Set before the cartoon starts, so a defeat or time-out while it plays cannot start a second
    // ending.
    gameEnded = true;
    finish(true, "winCartoon", &AbstractGameMode::winHandler);
}

void AbstractGameMode::lose() {
    if (gameEnded) return;
    gameEnded = true;
    finish(false, "loseCartoon", &AbstractGameMode::loseHandler);
}

void AbstractGameMode::timeOut() {
    if (gameEnded) return;
    gameEnded = true;
    // The failed jingle also when the compare then turns out a win.
    finish(false, "timeUpCartoon", &AbstractGameMode::judgeHandler);
}

// The humans win when at least one of them is not exceeded by any computer player, so a tie goes
// to the human. With humans at 5 and 3 against 5 and 4, the first human is unbeaten and the round
// is won.
void AbstractGameMode::judgeHandler() {
    auto run = game();
    if (!run) return;
    bool humansWin = false;
    for (const auto& human : run->personalPlayers) {
        bool beaten = false;
        for (const auto& ai : run->aiPlayers) {
            if (count(*ai) > count(*human)) {
                beaten = true;
                break;
            }
        }
        if (!beaten) {
            humansWin = true;
            break;
        }
    }
    if (humansWin)
        winHandler();
    else
        loseHandler();
}

void AbstractGameMode::end() {
    auto run = game();
    if (run && !run->gameOver && run->deadRobotPlayer) run->deadRobotPlayer->robotRelive();
}

int AbstractGameMode::diffPoint() {
    auto it = TonvexConst::DIFF_POINT.find(GameModel::difficulty());
    return it == TonvexConst::DIFF_POINT.end() ? 0 : it->second;
}

// A win adds time and difficulty points to the mode points; a loss counts the mode points alone.
// With a gameTime of 180 and a pastTime of 120, the time part is 60 * 10 = 600. The level sum has
// to be set before it is added to the total.
void AbstractGameMode::countScore(bool won) {
    auto run = game();
    if (!run) return;
    for (const auto& player : run->personalPlayers) {
        player->modePoint(modePoints(*player));
        if (won) {
            player->timePoint((run->gameTime - run->pastTime) * 10);
            player->diffiPoint(diffPoint());
            player->levelPoint(player->diffiPoint() + player->timePoint() + player->modePoint());
        } else {
            player->levelPoint(player->modePoint());
        }
        player->totalPoint(player->totalPoint() + player->levelPoint());
    }
}

void AbstractGameMode::winHandler() {
    countScore(true);
    auto run = game();
    if (!run) return;
    // With three levels, a win on level 2 reports 1 and moves on to level 3, while a win on level
    // 3 reports 2 and leaves the level number alone. The report goes out before the number rises.
    if (run->currentLevels < GameModel::levels()) {
        score(1);
        ++run->currentLevels;
    } else {
        score(2);
    }
    run->overInit();
}

void AbstractGameMode::loseHandler() {
    countScore(false);
    auto run = game();
    if (!run) return;
    bool livesLeft = false;
    for (const auto& player : run->personalPlayers) {
        // Each human pays a life, and the result is 3 if anyone has one left: lives of 1 and 2
        // become 0 and 1 and give 3, while 1 and 1 give 4.
        player->life(player->life() - 1);
        livesLeft = livesLeft || player->life() > 0;
    }
    score(livesLeft ? 3 : 4);
    run->overInit();
}

void AbstractGameMode::score(int code) {
    if (auto run = game()) run->reportScore(code);
}

// An ending handler that runs after this finds no game and returns without counting or reporting.
void AbstractGameMode::dispose() {
    game_.reset();
}

}  // namespace tonvex
