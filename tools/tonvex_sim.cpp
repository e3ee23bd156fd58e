// Plays one game run headless, as fast as it can, and prints one JSON line: the score codes in
// order, how many levels the clock ended, each player's points, the run's knock-outs, broken
// boxes and picked-up items, and the simulation (and with --render the drawing) time per frame.
// Per player slot it adds the bombs dropped, the hits by the robot's own blast and the
// knock-outs among them, and the longest stretches in which the brain-driven robot stood still
// (see StillWatch), with a histogram of the still stretches that had a target and a list of
// those of 5 s or more.
// The same flags give the same line (the time figures aside). With --human-ai the human robots
// are driven by the computer-player brain, so a whole run plays itself.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/layouts/LayoutArt.h"
#include "runtime/display/BitmapData.h"
#include "sim/Percentile.h"
#include "sim/SimInput.h"
#include "sim/SimRun.h"
#include "sim/StillWatch.h"
#include "tonvex/gameengine/AbstractPlayer.h"
#include "tonvex/gameengine/Game.h"

namespace {

using namespace tonvex;

struct Options {
    SimRun::Settings run;
    std::string input = "idle", out;
    std::string humanDifficulty;  // the brain's difficulty for --human-ai; the run's by default
    std::string layout;           // a grid file played instead of the world's three layouts
    int frames = 0, snapshotEvery = 0;
    bool render = false, humanAi = false;
};

int usage() {
    std::fprintf(stderr,
                 "usage: tonvex_sim [--mode M] [--stage S] [--difficulty D] [--players 1|2]\n"
                 "                  [--enemies 0..3] [--levels N] [--seed N]\n"
                 "                  [--input idle|random|FILE] [--frames N] [--render]\n"
                 "                  [--snapshot-every N --out DIR]\n"
                 "                  [--human-ai [--human-difficulty D]] [--layout FILE]\n"
                 "A key script FILE holds lines \"FRAME down|up KEY\" (KEY: up down left right\n"
                 "bomb, the same with 2 for player 2, space, or a key code), \"FRAME blur\" and\n"
                 "\"FRAME focus\"; # starts a comment. A layout FILE is a 17 x 15 grid of the\n"
                 "world grids' codes; lines \"CODE MARKER\" give codes of its own a marker.\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--render" || flag == "--human-ai") {
            (flag == "--render" ? o.render : o.humanAi) = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        const int number = std::atoi(value.c_str());
        if (flag == "--mode")
            o.run.mode = value;
        else if (flag == "--stage")
            o.run.stage = value;
        else if (flag == "--difficulty")
            o.run.difficulty = value;
        else if (flag == "--input")
            o.input = value;
        else if (flag == "--players")
            o.run.players = number;
        else if (flag == "--enemies")
            o.run.enemies = number;
        else if (flag == "--levels")
            o.run.levels = number;
        else if (flag == "--frames")
            o.frames = number;
        else if (flag == "--seed")
            o.run.seed = static_cast<unsigned>(number);
        else if (flag == "--snapshot-every")
            o.snapshotEvery = number;
        else if (flag == "--out")
            o.out = value;
        else if (flag == "--human-difficulty")
            o.humanDifficulty = value;
        else if (flag == "--layout")
            o.layout = value;
        else
            return false;
    }
    if (o.humanDifficulty.empty()) o.humanDifficulty = o.run.difficulty;
    if (o.humanAi) o.run.humanBrain = o.humanDifficulty;
    const auto known = [](const std::string& d) {
        return d == "easy" || d == "normal" || d == "hard";
    };
    const auto& r = o.run;
    return known(o.humanDifficulty) && (r.players == 1 || r.players == 2) && r.enemies >= 0 &&
           r.enemies <= 4 - r.players && r.levels >= 1 && o.frames >= 0 && o.snapshotEvery >= 0 &&
           (o.snapshotEvery == 0) == o.out.empty();
}

// The rows of the grid file at `path` (the layout codes of the world grids) and its legend;
// throws std::runtime_error when the file cannot be read or is no grid.
std::vector<std::string> readLayout(const std::string& path, art::LayoutArt::Legend& legend) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return art::LayoutArt::parseGrid(text.str(), path, &legend);
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

std::string joined(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    SimInput input;
    try {
        // Brain-driven humans take no random keys.
        input = o.input == "idle" || (o.input == "random" && o.humanAi) ? SimInput::idle()
                : o.input == "random" ? SimInput::random(o.run.seed)
                                      : SimInput::script(o.input);
        if (!o.out.empty()) std::filesystem::create_directories(o.out);
        if (!o.layout.empty()) o.run.layoutRows = readLayout(o.layout, o.run.layoutLegend);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tonvex_sim: %s\n", e.what());
        return 2;
    }
    SimRun run(o.run);
    const int limit = o.frames > 0 ? o.frames : 30 * 200 * o.run.levels;
    std::vector<double> simMs, renderMs;
    StillWatch still;
    while (run.frames() < limit && !run.ended()) {
        input.apply(run, run.frames() + 1);
        const auto t0 = std::chrono::steady_clock::now();
        run.step();
        simMs.push_back(msSince(t0));
        still.observe(run);
        const bool snapshot = o.snapshotEvery > 0 && run.frames() % o.snapshotEvery == 0;
        if (!o.render && !snapshot) continue;
        const auto t1 = std::chrono::steady_clock::now();
        const auto& frame = run.draw();
        if (o.render) renderMs.push_back(msSince(t1));
        if (snapshot) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%06d.png", run.frames());
            try {
                frame.writePNG((std::filesystem::path(o.out) / name).string());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "tonvex_sim: %s\n", e.what());
                return 1;
            }
        }
    }
    still.finish();
    std::vector<int> points;
    for (const auto& player : run.game()->players) points.push_back(player->totalPoint());
    const auto& tally = run.game()->tally;
    const std::size_t slots = std::min(run.game()->players.size(), tally.slots.size());
    std::vector<int> drops, ownHits, ownKnockOuts, stillMax, stillTargetMax;
    std::string worst, histogram, stretches;
    for (std::size_t i = 0; i < slots; ++i) {
        drops.push_back(tally.slots[i].drops);
        ownHits.push_back(tally.slots[i].ownHits);
        ownKnockOuts.push_back(tally.slots[i].ownKnockOuts);
        const auto& s = still.slots()[i];
        stillMax.push_back(s.longest);
        stillTargetMax.push_back(s.longestWithTarget);
        char entry[160];
        std::snprintf(entry, sizeof entry, "%s{\"frame\":%d,\"cell\":[%d,%d],\"state\":\"%s\"}",
                      i ? "," : "", s.worstFrame, s.worstCell.x, s.worstCell.y,
                      s.worstState.c_str());
        worst += entry;
        histogram += std::string(i ? "," : "") + "[" +
                     joined({s.histogram.begin(), s.histogram.end()}) + "]";
        stretches += i ? ",[" : "[";
        for (std::size_t k = 0; k < s.stretches.size(); ++k) {
            const auto& t = s.stretches[k];
            std::snprintf(entry, sizeof entry,
                          "%s{\"frame\":%d,\"frames\":%d,\"cell\":[%d,%d],\"pos\":[%.2f,%.2f],"
                          "\"state\":\"%s\",\"pit\":%s}",
                          k ? "," : "", t.frame, t.frames, t.cell.x, t.cell.y, t.x, t.y,
                          t.state.c_str(), t.pit ? "true" : "false");
            stretches += entry;
        }
        stretches += "]";
    }
    char renderTimes[96] = "";
    if (o.render)
        std::snprintf(renderTimes, sizeof renderTimes,
                      ",\"render_ms_median\":%.4f,\"render_ms_p99\":%.4f",
                      percentile(renderMs, 0.5), percentile(renderMs, 0.99));
    std::printf(
        "{\"mode\":\"%s\",\"stage\":\"%s\",\"difficulty\":\"%s\",\"human\":\"%s\",\"seed\":%u,"
        "\"frames\":%d,\"codes\":[%s],\"time_ups\":%d,\"points\":[%s],\"knock_outs\":%d,"
        "\"boxes_broken\":%d,\"items_picked\":%d,\"drops\":[%s],\"own_hits\":[%s],"
        "\"own_knock_outs\":[%s],\"still_max\":[%s],\"still_target_max\":[%s],"
        "\"still_target_hist\":[%s],\"still_worst\":[%s],\"still_long\":[%s],"
        "\"sim_ms_median\":%.4f,"
        "\"sim_ms_p99\":%.4f,\"sim_ms_max\":%.4f%s}\n",
        o.run.mode.c_str(), o.run.stage.c_str(), o.run.difficulty.c_str(),
        o.humanAi ? o.humanDifficulty.c_str() : "keyboard", o.run.seed, run.frames(),
        joined(run.codes()).c_str(), run.timeUps(), joined(points).c_str(), tally.knockOuts,
        tally.boxesBroken, tally.itemsPicked, joined(drops).c_str(), joined(ownHits).c_str(),
        joined(ownKnockOuts).c_str(), joined(stillMax).c_str(), joined(stillTargetMax).c_str(),
        histogram.c_str(), worst.c_str(), stretches.c_str(), percentile(simMs, 0.5),
        percentile(simMs, 0.99), percentile(simMs, 1.0), renderTimes);
    return 0;
}
