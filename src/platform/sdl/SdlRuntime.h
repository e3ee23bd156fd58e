#pragma once
#include <memory>
#include <string>

#include "platform/sdl/FramePacer.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/Window.h"

namespace rt {
class BitmapData;
class StagePicture;
class Stage;
}  // namespace rt

namespace sdl {

// The desktop backend: a window showing the stage letter-boxed at the window's real pixel size,
// input routed into the stage, and a real-time loop. Between ticks it delivers input, due timers
// and posted completions; ticks come at the stage's frame rate on a drift-free grid (none at
// frame rate 0, while input and timers go on).
//
// It installs the desktop services: save objects in files in the user's data folder, the sound
// device (none when the machine has no audio output) and web-page opening. Unsaved save objects
// are written when it ends.
class SdlRuntime {
public:
    struct Options {
        std::string title = "Tonvex";
        // Window size in window units; 0 takes the stage's size.
        int windowWidth = 0;
        int windowHeight = 0;
    };

    explicit SdlRuntime(const Options& options, double stageWidth = 700, double stageHeight = 510);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    rt::Stage& stage() { return *stage_; }
    const std::shared_ptr<rt::Stage>& stagePtr() const { return stage_; }
    Window& window() { return *window_; }

    // Runs until the window is closed or quit() is called.
    void run();
    // Runs until `ticks` more frames have been shown (or the window closes); false when it closed.
    bool runTicks(int ticks);
    void quit() { quitting_ = true; }

    // Draws the stage into the window now.
    void redraw();
    // Draws the stage and writes the window's drawing surface, read back as shown, to a PNG
    // file; throws std::runtime_error when that fails.
    void redrawAndCapture(const std::string& pngPath);

private:
    // Waits for the next event, tick or timer, handles what is due; returns true when it ticked.
    bool iterate();
    void drawStage();
    void updateView();

    std::shared_ptr<rt::Stage> stage_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<rt::StagePicture> picture_;  // the stage at the window's pixel size
    FramePacer pacer_;
    bool quitting_ = false;
    bool needsRedraw_ = true;
};

}  // namespace sdl
