// The mobile edition's host as a desktop program: it loads the game into its own class
// registry, stretches it to 905 x 510 and lays its touch buttons, more-games panel and ads over
// it. The buttons answer the mouse as well as a touch screen.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../common/ProgramOptions.h"
#include "../common/ProgramRun.h"
#include "art/ArtSymbols.h"
#include "art/SoundAssets.h"
#include "corvane/CorvaneMain.h"
#include "corvane/CorvaneSetting.h"
#include "corvane/os.h"
#include "runtime/display/MovieRegistry.h"
#include "runtime/display/Stage.h"
#include "runtime/system/AppIdentity.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "tonvex/Root.h"

namespace {

constexpr const char* kUsage =
    "Usage: corvane [options]\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n"
    "  --width N, --height N  window size in pixels (default: the stage's 905 x 510)\n"
    "  --headless-frames N    run N frames without a window, then exit\n"
    "  --screenshot FILE      with --headless-frames: write the last frame to FILE (PNG)\n"
    "  --config-url URL       where the remote configuration comes from (https://; default:\n"
    "                         CORVANE_ANDROID_CONFIG_URL or CORVANE_IOS_CONFIG_URL, else none)\n"
    "  --platform NAME        behave as 'android' or 'ios' (ads, configuration file)\n"
    "  --allow-http           also fetch plain http:// addresses (a local test server)\n";

using Options = programs::WindowOptions;

// Returns the exit code to stop with, or none to run.
std::optional<int> parseOptions(int argc, char** argv, Options& o) {
    auto& setting = corvane::CorvaneSetting::current();
    programs::OptionParser parser("corvane", kUsage, tonvex::Root::VERSION_NUM);
    parser.windowOptions(o);
    parser.flag("--allow-http", [&setting] { setting.allowPlainHttp = true; });
    parser.value("--config-url", [&setting](std::string_view url) {
        setting.androidConfigUrl = setting.iosConfigUrl = url;
        return true;
    });
    parser.value("--platform", [&setting](std::string_view word) {
        return corvane::CorvaneSetting::parsePlatform(std::string(word), setting.platform);
    });
    return parser.parse(argc, argv);
}

// The platform the host was told to behave as, through the runtime's version text.
void applyPlatform() {
    using Platform = corvane::CorvaneSetting::Platform;
    const Platform p = corvane::CorvaneSetting::current().platform;
    if (p == Platform::Android) rt::Capabilities::setVersion("AND 11,0,0,0");
    if (p == Platform::Ios) rt::Capabilities::setVersion("IOS 11,0,0,0");
    corvane::os::refresh();
}

void startHost(rt::Stage& stage) {
    art::registerSymbols();
    art::registerSounds();
    tonvex::Root::registerClasses();
    corvane::CorvaneMain::registerClass();
    // The game movie is built into the program; the host loads it by its path.
    rt::MovieRegistry::registerMovie(corvane::CorvaneMain::GAME_MOVIE, [] {
        return rt::ClassRegistry::createAs<rt::DisplayObject>("Root");
    });
    rt::guarded("start-up", [&] {
        stage.addChild(
            rt::ClassRegistry::createAs<rt::DisplayObject>(corvane::CorvaneMain::CLASS_NAME));
    });
}

// Takes the host down while the runtime still exists.
void finish(rt::Stage& stage) {
    while (stage.numChildren() > 0) {
        auto child = stage.getChildAt(stage.numChildren() - 1);
        if (auto host = std::dynamic_pointer_cast<corvane::CorvaneMain>(child)) host->destroy();
        stage.removeChildAt(stage.numChildren() - 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    rt::AppIdentity::set({"corvane", "Corvane/1.0"});
    Options options;
    if (auto exitCode = parseOptions(argc, argv, options)) return *exitCode;
    applyPlatform();
    programs::Movie movie;
    movie.stageWidth = corvane::CorvaneMain::STAGE_WIDTH;
    movie.stageHeight = corvane::CorvaneMain::STAGE_HEIGHT;
    movie.start = startHost;
    movie.finish = finish;
    return programs::run("corvane", options, movie);
}
