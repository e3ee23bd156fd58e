#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/VirtualClock.h"
#include "runtime/display/StagePicture.h"
#include "runtime/geom/Point.h"
#include "runtime/system/Log.h"

namespace rt {
class BitmapData;
class MemorySaveStore;
class Stage;
class InteractiveObject;
}  // namespace rt

namespace headless {

// The runtime without a window, a sound device or real time, for tests and off-screen renders.
//
// It owns a stage and a virtual clock installed into the main loop, and installs a sound device
// that records what is played and an in-memory save store, so every runtime starts from a clean
// slate. Time moves only through
// stepFrame and advanceTime; timers falling due on the way fire in due order, each at its own
// due time, and all of them before the frame that follows. Log lines are captured instead of
// written to stderr. Only one may exist at a time (the main loop and the log are global); making
// a second throws std::logic_error.
class HeadlessRuntime {
public:
    explicit HeadlessRuntime(double stageWidth = 700, double stageHeight = 510);
    ~HeadlessRuntime();
    HeadlessRuntime(const HeadlessRuntime&) = delete;
    HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

    rt::Stage& stage() { return *stage_; }
    const std::shared_ptr<rt::Stage>& stagePtr() const { return stage_; }
    VirtualClock& clock() { return *clock_; }
    RecordingAudioDevice& audio() { return *audio_; }
    rt::MemorySaveStore& saves() { return *saves_; }

    // --- time
    // Moves the clock by one frame period (1000 / frame rate ms), running due timers on the way,
    // then ticks the stage. At frame rate 0 time moves by the last non-zero rate's period and
    // timers fire, but no tick happens. Returns whether the stage ticked. As in the window, an
    // exception escaping the tick is logged and the run goes on.
    bool stepFrame();
    void stepFrames(int n);
    // Moves the clock by `ms` without a tick, running the timers due on the way.
    void advanceTime(double ms);
    // Runs posted completions and timers due now.
    void runDue();
    double now() const { return clock_->monotonicMs(); }
    void setWallClock(double epochMs) { clock_->setWall(epochMs); }
    void seedRandom(std::uint64_t seed);

    // --- input (positions in stage coordinates)
    void keyDown(int keyCode, unsigned charCode = 0, bool ctrl = false, bool alt = false,
                 bool shift = false);
    void keyUp(int keyCode, unsigned charCode = 0, bool ctrl = false, bool alt = false,
               bool shift = false);
    // A held key as the system's auto-repeat delivers it: a key down, `repeats` more key downs,
    // then (when `release`) the key up.
    void keyRepeat(int keyCode, int repeats, unsigned charCode = 0, bool release = true);
    void pointerMove(const rt::Point& p);
    void pointerDown(const rt::Point& p);
    void pointerUp(const rt::Point& p);
    // Move there, press and release.
    void click(const rt::Point& p);
    void wheel(const rt::Point& p, int delta);
    void touchBegin(int id, const rt::Point& p);
    void touchMove(int id, const rt::Point& p);
    void touchEnd(int id, const rt::Point& p);
    // Gives the key focus to `object` (null: to none), as a press or code would.
    void focus(rt::InteractiveObject* object);
    void activate();
    void deactivate();

    // --- output
    // The stage drawn at `scale` on white (1: one pixel per stage unit).
    std::shared_ptr<rt::BitmapData> renderImage(double scale = 1) const;
    // Writes that picture to a PNG file; false, with a log line, when it cannot.
    bool renderPng(const std::string& path, double scale = 1) const;
    // Draws the stage as the window does every frame: on white into a kept picture, anew only
    // where it changed since the last call, with one renderer whose caches live from frame to
    // frame (so timing it measures what a player's frame costs). The picture stays valid until the
    // next call or a change of `scale`.
    const rt::BitmapData& drawFrame(double scale = 1);
    // The renderer of drawFrame (its figures of the last frame); null before the first frame.
    const rt::Renderer* frameRenderer() const { return picture_ ? &picture_->renderer() : nullptr; }

    // The lines written to the log since the start or the last clearLog.
    std::vector<std::string> logLines() const;
    void clearLog();
    // True when some captured line contains `text`.
    bool logContains(const std::string& text) const;

private:
    // Moves the clock to `ms`, firing each due timer at its own due time.
    void runTo(double ms);

    std::shared_ptr<VirtualClock> clock_;
    std::shared_ptr<RecordingAudioDevice> audio_;
    std::shared_ptr<rt::MemorySaveStore> saves_;
    std::shared_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::StagePicture> picture_;
    // The log may be written from another thread (an audio or network callback).
    struct CapturedLog {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<CapturedLog> log_;
    rt::Log::Sink previousSink_;
    // Frames are stepped on a grid (anchor + n * 1000 / rate) so that whole seconds of frames end
    // exactly on whole milliseconds; advanceTime or a rate change starts a new grid.
    double gridAnchor_ = 0;
    long long gridFrames_ = 0;
    double gridRate_ = 0;
    double lastRate_ = 30;
};

}  // namespace headless
