// Plays one game run headless, as fast as it can, and prints one JSON line: the score codes in
// order, how many levels the clock ended, each player's points and the simulation time per
// frame. The same flags give the same line (the time figures aside). With --human-ai the human
// robots are driven by the computer-player brain, so a whole run plays itself.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "art/layouts/LayoutArt.h"
#include "platform/headless/HeadlessRuntime.h"
#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/GameModel.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/XmlManager.h"

namespace {

using namespace tonvex;

struct Options {
    std::string mode = "arcade", stage = "Cavern", difficulty = "normal", input = "idle";
    std::string humanDifficulty;  // the brain's difficulty for --human-ai; the run's by default
    std::string layout;           // a grid file played instead of the world's three layouts
    int players = 1, enemies = 3, levels = 1, frames = 0;
    unsigned seed = 1;
    bool humanAi = false;
};

std::vector<int> codes;

// Stands in for the result screens: notes the code, shows nothing.
class ResultNote : public AbstractUI {
public:
    using AbstractUI::AbstractUI;
};

int usage() {
    std::fprintf(stderr,
                 "usage: tonvex_sim [--mode M] [--stage S] [--difficulty D] [--players 1|2]\n"
                 "                  [--enemies 0..3] [--levels N] [--seed N]\n"
                 "                  [--input idle|random] [--frames N]\n"
                 "                  [--human-ai [--human-difficulty D]] [--layout FILE]\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--human-ai") {
            o.humanAi = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--mode")
            o.mode = value;
        else if (flag == "--stage")
            o.stage = value;
        else if (flag == "--difficulty")
            o.difficulty = value;
        else if (flag == "--input")
            o.input = value;
        else if (flag == "--players")
            o.players = std::atoi(value.c_str());
        else if (flag == "--enemies")
            o.enemies = std::atoi(value.c_str());
        else if (flag == "--levels")
            o.levels = std::atoi(value.c_str());
        else if (flag == "--frames")
            o.frames = std::atoi(value.c_str());
        else if (flag == "--seed")
            o.seed = static_cast<unsigned>(std::atoi(value.c_str()));
        else if (flag == "--human-difficulty")
            o.humanDifficulty = value;
        else if (flag == "--layout")
            o.layout = value;
        else
            return false;
    }
    if (o.humanDifficulty.empty()) o.humanDifficulty = o.difficulty;
    const auto known = [](const std::string& d) {
        return d == "easy" || d == "normal" || d == "hard";
    };
    return known(o.humanDifficulty) && (o.players == 1 || o.players == 2) && o.enemies >= 0 &&
           o.enemies <= 4 - o.players && o.levels >= 1 &&
           (o.input == "idle" || o.input == "random");
}

// Every level of the stage's world is played on the grid of `path` (the layout codes of the
// world grids); false with a message when the file cannot be read or is no grid.
bool useLayout(const std::string& path, const std::string& stage) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tonvex_sim: cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> rows;
    try {
        rows = art::LayoutArt::parseGrid(text.str(), path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tonvex_sim: %s\n", e.what());
        return false;
    }
    for (int n = 1; n <= 3; ++n)
        rt::Library::registerSymbol(stage + "Stage" + std::to_string(n),
                                    [rows] { return art::LayoutArt::fromRows(rows); });
    return true;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    headless::HeadlessRuntime runtime;
    runtime.seedRandom(o.seed);
    art::registerSymbols();
    art::registerSounds();
    if (!o.layout.empty() && !useLayout(o.layout, o.stage)) return 2;
    XmlManager(false).setGameData();
    using Sprite = std::shared_ptr<rt::Sprite>;
    using Sound = std::shared_ptr<SoundManger>;
    for (const char* name : {UIManager::ONE_P_SCORE, UIManager::TWO_P_SCORE}) {
        rt::ClassRegistry::registerClass<Sprite, int, std::shared_ptr<rt::Object>, Sound>(
            name, [](const Sprite& c, int code, const std::shared_ptr<rt::Object>&, const Sound&) {
                codes.push_back(code);
                return std::static_pointer_cast<rt::Object>(AbstractUI::make<ResultNote>(c));
            });
    }
    auto mainMc = std::make_shared<rt::Sprite>();
    runtime.stage().addChild(mainMc);
    auto manager = UIManager::make(runtime.stagePtr(), mainMc);
    GameModel::gameMode(o.mode);
    GameModel::stages(o.stage);
    GameModel::difficulty(o.difficulty);
    GameModel::playerCount(o.players);
    GameModel::enemiesNum(o.enemies);
    GameModel::levels(o.levels);
    GameModel::onePRobot(0);
    GameModel::towPRobot(1);
    GameModel::threePRobot(2);
    GameModel::fourPRobot(3);

    auto game = Game::make(manager);
    manager->game = game;
    if (o.humanAi) game->personBrain = o.humanDifficulty;

    // The players' keys, for the scripted input.
    const std::vector<int> keys = {GameModel::onePOneUpDate(), GameModel::onePOneDownDate(),
                                   GameModel::onePOneLeftDate(), GameModel::onePOneRightDate(),
                                   GameModel::onePOneBombDate()};
    std::mt19937 input(o.seed);
    int held = -1;
    const int limit = o.frames > 0 ? o.frames : 30 * 200 * o.levels;
    std::vector<double> frameMs;
    std::size_t handled = 0;
    bool ended = false;
    int frames = 0, timeUps = 0;
    for (; frames < limit && !ended; ++frames) {
        if (!o.humanAi && o.input == "random" && game->playStarted() && frames % 8 == 0) {
            if (held >= 0) runtime.keyUp(held);
            held = keys[input() % keys.size()];
            runtime.keyDown(held);
        }
        const auto t0 = std::chrono::steady_clock::now();
        runtime.stepFrame();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        if (handled < codes.size()) {
            const int code = codes[handled++];
            if (game->pastTime >= game->gameTime) ++timeUps;
            if (held >= 0) runtime.keyUp(held);
            held = -1;
            if (code == 1 || code == 3)
                manager->gameReStart(code == 3);
            else
                ended = true;
        }
    }
    std::string points;
    for (const auto& player : game->players) {
        if (!points.empty()) points += ",";
        points += std::to_string(player->totalPoint());
    }
    std::string codeList;
    for (int code : codes) codeList += (codeList.empty() ? "" : ",") + std::to_string(code);
    std::printf(
        "{\"mode\":\"%s\",\"stage\":\"%s\",\"difficulty\":\"%s\",\"human\":\"%s\",\"seed\":%u,"
        "\"frames\":%d,\"codes\":[%s],\"time_ups\":%d,\"points\":[%s],\"sim_ms_median\":%.4f,"
        "\"sim_ms_p99\":%.4f,\"sim_ms_max\":%.4f}\n",
        o.mode.c_str(), o.stage.c_str(), o.difficulty.c_str(),
        o.humanAi ? o.humanDifficulty.c_str() : "keyboard", o.seed, frames, codeList.c_str(),
        timeUps, points.c_str(), percentile(frameMs, 0.5), percentile(frameMs, 0.99),
        percentile(frameMs, 1.0));
    game->dispose();
    manager->game.reset();
    return 0;
}
