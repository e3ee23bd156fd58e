// The desktop game: picks the window or the headless backend, parses the options and runs the
// movie root that the game registers as its document class.
#include "tonvex/Main.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "../common/ProgramOptions.h"
#include "../common/ProgramRun.h"
#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "framework/direvaruzi/LocalPortalServices.h"
#include "runtime/display/Stage.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/AppIdentity.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "runtime/text/TextField.h"
#include "tonvex/Root.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/utils/PlayAssets.h"

namespace {

const auto kProcessStart = std::chrono::steady_clock::now();

constexpr const char* kUsage =
    "Usage: tonvex [options]\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n"
    "  --width N, --height N  window size in pixels (default: the stage's 700 x 510)\n"
    "  --headless-frames N    run N frames without a window, then exit\n"
    "  --screenshot FILE      with --headless-frames: write the last frame to FILE (PNG)\n"
    "  --portal-silent        the local portal services never answer the connection, so the\n"
    "                         loading screen waits for the 15 s time-out\n";

struct Options : programs::WindowOptions {
    bool portalSilent = false;
};

// Returns the exit code to stop with, or none to run.
std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    programs::OptionParser parser("tonvex", kUsage, tonvex::Root::VERSION_NUM);
    parser.windowOptions(o);
    parser.flag("--portal-silent", [&o] { o.portalSilent = true; });
    return parser.parse(argc, argv);
}

// The game's document class when it is built in; otherwise a line saying so.
std::shared_ptr<rt::DisplayObject> makeMovieRoot() {
    if (auto root = rt::ClassRegistry::createAs<rt::DisplayObject>("Root")) return root;
    auto notice = std::make_shared<rt::TextField>();
    notice->setDefaultTextFormat(rt::TextFormat("DejaVu Sans", 16, 0x2B1D12));
    notice->setAutoSize(rt::TextFieldAutoSize::Left);
    notice->setText("Tonvex: no game content is built into this program yet");
    notice->setX(20);
    notice->setY(20);
    return notice;
}

// Logs, once, how long after the process started the main menu was first drawn: the tick
// after the one that built it, since a tick's picture is drawn when the tick ends.
class StartTimer : public rt::Object {
public:
    explicit StartTimer(rt::Stage& stage) : stage_(stage) {
        stage.addEventListener(rt::Event::ENTER_FRAME, this, &StartTimer::onFrame);
    }
    ~StartTimer() override {
        stage_.removeEventListener(rt::Event::ENTER_FRAME, this, &StartTimer::onFrame);
    }

private:
    void onFrame(rt::Event&) {
        if (menuBuilt_) {
            std::chrono::duration<double, std::milli> ms = drawnAt_ - kProcessStart;
            char line[80];
            std::snprintf(line, sizeof line, "tonvex: main menu drawn %.0f ms after start",
                          ms.count());
            rt::Log::write(line);
            stage_.removeEventListener(rt::Event::ENTER_FRAME, this, &StartTimer::onFrame);
            return;
        }
        auto main = tonvex::Main::instance();
        if (main && main->uiManager()) {
            menuBuilt_ = true;
            drawnAt_ = std::chrono::steady_clock::now();
        }
    }
    rt::Stage& stage_;
    bool menuBuilt_ = false;
    std::chrono::steady_clock::time_point drawnAt_;
};

// A failing start is logged and stops the start only: the program stays up with what was made.
void startMovie(rt::Stage& stage) {
    art::registerSymbols();
    art::registerSounds();
    tonvex::Root::registerClasses();
    // A name play would miss is logged now rather than mid-level.
    tonvex::PlayAssets::check();
    rt::guarded("start-up", [&] { stage.addChild(makeMovieRoot()); });
}

}  // namespace

int main(int argc, char** argv) {
    rt::AppIdentity::set({"tonvex", "Tonvex/1.0"});
    Options options;
    if (auto exitCode = parseOptions(argc, argv, options)) return *exitCode;
    if (options.portalSilent) {
        auto portal = std::make_shared<direvaruzi::LocalPortalServices>();
        portal->settings().connect = direvaruzi::LocalPortalServices::ConnectOutcome::Silence;
        direvaruzi::DirevAruziServices::install(portal);
    }
    std::shared_ptr<StartTimer> timer;
    programs::Movie movie;
    movie.stageWidth = tonvex::Root::STAGE_WIGHT;
    movie.stageHeight = tonvex::Root::STAGE_HEIGHT;
    movie.start = [&timer](rt::Stage& stage) {
        timer = std::make_shared<StartTimer>(stage);
        startMovie(stage);
    };
    movie.finish = [&timer](rt::Stage&) { timer.reset(); };
    return programs::run("tonvex", options, movie);
}
