#pragma once
// How the programs run their movie: in a window, or headless for a number of frames and then a
// screenshot. The game's sounds are made while the runtime starts and are waited for before the
// program ends. Header-only: apps/common makes no program.
#include <cstdio>
#include <exception>
#include <functional>

#include "ProgramOptions.h"
#include "art/SoundAssets.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/sdl/SdlRuntime.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Log.h"

namespace programs {

// What a program shows: its stage's size, what puts the movie on the stage, and what takes it
// down again while the runtime still lives (may be empty).
struct Movie {
    double stageWidth = 0;
    double stageHeight = 0;
    std::function<void(rt::Stage&)> start;
    std::function<void(rt::Stage&)> finish;
};

namespace detail {

// The movie on a stage from start to finish; finished also when the run throws.
class Showing {
public:
    Showing(const Movie& movie, rt::Stage& stage) : movie_(movie), stage_(stage) {
        movie.start(stage);
    }
    ~Showing() {
        if (movie_.finish) rt::guarded("finish", [this] { movie_.finish(stage_); });
    }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;

private:
    const Movie& movie_;
    rt::Stage& stage_;
};

inline int runHeadless(const char* program, const WindowOptions& o, const Movie& movie) {
    headless::HeadlessRuntime runtime(movie.stageWidth, movie.stageHeight);
    bool written = true;
    {
        Showing showing(movie, runtime.stage());
        runtime.stepFrames(*o.headlessFrames);
        written = o.screenshot.empty() || runtime.renderPng(o.screenshot);
    }
    for (const auto& line : runtime.logLines()) std::fprintf(stderr, "%s\n", line.c_str());
    if (!written) {
        std::fprintf(stderr, "%s: could not write %s\n", program, o.screenshot.c_str());
        return 1;
    }
    return 0;
}

inline int runWindow(const WindowOptions& o, const Movie& movie) {
    sdl::SdlRuntime::Options windowOptions;
    windowOptions.windowWidth = o.width;
    windowOptions.windowHeight = o.height;
    sdl::SdlRuntime runtime(windowOptions, movie.stageWidth, movie.stageHeight);
    Showing showing(movie, runtime.stage());
    runtime.run();
    return 0;
}

}  // namespace detail

// Runs `movie` as the options ask; returns the program's exit code.
inline int run(const char* program, const WindowOptions& o, const Movie& movie) {
    // The sounds are made while the window opens.
    art::startSounds();
    int exitCode = 0;
    try {
        exitCode =
            o.headlessFrames ? detail::runHeadless(program, o, movie) : detail::runWindow(o, movie);
    } catch (const sdl::Window::NoDisplay& e) {
        std::fprintf(stderr,
                     "%s: %s.\nTo run without a window, try: %s --headless-frames N "
                     "[--screenshot out.png]\n",
                     program, e.what(), program);
        exitCode = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        exitCode = 1;
    }
    // The recipes the sound workers read go with the static data at exit.
    art::waitForSounds();
    return exitCode;
}

}  // namespace programs
