/*
 * Runs the program without a window, on a clock that moves only when told to. The constructor puts
 * its own clock, audio device, save store and log sink into the program-wide services, and the
 * destructor takes them out again. Time moves through runTo(), which runs due work on the way;
 * stepFrame() adds a stage tick to that. Input calls go straight to the stage, and pictures are
 * drawn from it on request.
 */
#include "platform/headless/HeadlessRuntime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePicture.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/net/MemorySaveStore.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/MainLoop.h"
#include "runtime/utils/Random.h"

namespace headless {

namespace {
bool& aRuntimeLives() {
    static bool lives = false;
    return lives;
}
}  // namespace

HeadlessRuntime::HeadlessRuntime(double stageWidth, double stageHeight)
    : clock_(std::make_shared<VirtualClock>()),
      audio_(std::make_shared<RecordingAudioDevice>()),
      saves_(std::make_shared<rt::MemorySaveStore>()),
      log_(std::make_shared<CapturedLog>()) {
    // A second one would take over the first one's clock, log and services underneath it.
    if (aRuntimeLives()) throw std::logic_error("only one headless runtime may exist at a time");
    auto& loop = rt::MainLoop::instance();
    loop.reset();
    loop.setClock(clock_);
    rt::SoundMixer::setDevice(audio_);
    rt::SharedObject::setStore(saves_);
    // The sink shares ownership of the log instead of pointing at this object. Writing and reading
    // both take the same mutex.
    previousSink_ = rt::Log::setSink([log = log_](const std::string& line) {
        std::lock_guard lock(log->mutex);
        log->lines.push_back(line);
    });
    stage_ = std::make_shared<rt::Stage>(stageWidth, stageHeight);
    // Set last, so an exception earlier in the constructor doesn't block the next attempt.
    aRuntimeLives() = true;
}

HeadlessRuntime::~HeadlessRuntime() {
    aRuntimeLives() = false;
    picture_.reset();
    auto& loop = rt::MainLoop::instance();
    loop.reset();
    stage_.reset();
    rt::SoundMixer::setDevice(nullptr);
    rt::SharedObject::setStore(std::make_shared<rt::MemorySaveStore>());
    // A second reset, for whatever was queued while the stage and the devices were being taken
    // down.
    loop.reset();
    loop.setClock(nullptr);
    // Restored at the end, so lines written during the teardown still go to the captured log.
    rt::Log::setSink(std::move(previousSink_));
}

void HeadlessRuntime::runTo(double ms) {
    // The clock moves to each due time in turn, so work due at 40 ms in a run to 100 ms reads 40.
    // The line below covers the rest of the way.
    rt::MainLoop::instance().runDue(ms, [this](double due) { clock_->advanceTo(due); });
    clock_->advanceTo(ms);
}

void HeadlessRuntime::runDue() {
    runTo(now());
}

bool HeadlessRuntime::stepFrame() {
    double rate = stage_->frameRate();
    if (rate > 0) lastRate_ = rate;
    // With a stage rate of zero or less, time still moves by the last usable rate, but no frame is
    // ticked and the result is false.
    double stepRate = rate > 0 ? rate : lastRate_;
    // Starts a new grid when the rate changes or when something else, such as advanceTime(), has
    // moved the clock off the last frame's time.
    if (stepRate != gridRate_ ||
        now() != gridAnchor_ + static_cast<double>(gridFrames_) * 1000.0 / gridRate_) {
        gridAnchor_ = now();
        gridFrames_ = 0;
        gridRate_ = stepRate;
    }
    ++gridFrames_;
    // Each time is computed from the anchor, not added to the previous one, so rounding errors
    // don't pile up. At 30 frames a second from 0, the third frame falls at 3 * 1000 / 30 = 100
    // ms.
    runTo(gridAnchor_ + static_cast<double>(gridFrames_) * 1000.0 / gridRate_);
    if (rate <= 0) return false;
    // Guarded like the window's frame, so a run here goes on as a player's would.
    rt::guarded("frame", [this] { stage_->tick(); });
    return true;
}

void HeadlessRuntime::stepFrames(int n) {
    for (int i = 0; i < n; ++i) stepFrame();
}

void HeadlessRuntime::advanceTime(double ms) {
    // A negative step counts as zero, which still runs the work due now.
    runTo(now() + std::max(0.0, ms));
}

void HeadlessRuntime::seedRandom(std::uint64_t seed) {
    rt::seedRandom(seed);
}

void HeadlessRuntime::keyDown(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift) {
    stage_->handleKeyDown(keyCode, charCode, ctrl, alt, shift);
}

void HeadlessRuntime::keyUp(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift) {
    stage_->handleKeyUp(keyCode, charCode, ctrl, alt, shift);
}

void HeadlessRuntime::keyRepeat(int keyCode, int repeats, unsigned charCode, bool release) {
    // The first press comes on top of the repeats: repeats = 3 sends four key-down events, then
    // one key-up if release is set.
    for (int i = 0; i <= repeats; ++i) keyDown(keyCode, charCode);
    if (release) keyUp(keyCode, charCode);
}

void HeadlessRuntime::pointerMove(const rt::Point& p) {
    stage_->handleMouseMove(p);
}
void HeadlessRuntime::pointerDown(const rt::Point& p) {
    stage_->handleMouseDown(p);
}
void HeadlessRuntime::pointerUp(const rt::Point& p) {
    stage_->handleMouseUp(p);
}

void HeadlessRuntime::click(const rt::Point& p) {
    // Moves first, so the stage has the pointer at p before the press.
    pointerMove(p);
    pointerDown(p);
    pointerUp(p);
}

void HeadlessRuntime::wheel(const rt::Point& p, int delta) {
    stage_->handleMouseWheel(p, delta);
}
void HeadlessRuntime::touchBegin(int id, const rt::Point& p) {
    stage_->handleTouchBegin(id, p);
}
void HeadlessRuntime::touchMove(int id, const rt::Point& p) {
    stage_->handleTouchMove(id, p);
}
void HeadlessRuntime::touchEnd(int id, const rt::Point& p) {
    stage_->handleTouchEnd(id, p);
}
void HeadlessRuntime::focus(rt::InteractiveObject* object) {
    stage_->setFocus(object);
}
void HeadlessRuntime::activate() {
    stage_->handleActivate();
}
void HeadlessRuntime::deactivate() {
    stage_->handleDeactivate();
}

std::shared_ptr<rt::BitmapData> HeadlessRuntime::renderImage(double scale) const {
    // Rounded to the nearest pixel: a width of 551 at scale 0.5 gives 275.5 and so 276.
    const int w = static_cast<int>(std::lround(stage_->stageWidth() * scale));
    const int h = static_cast<int>(std::lround(stage_->stageHeight() * scale));
    auto image = std::make_shared<rt::BitmapData>(w, h, false);
    image->draw(*stage_, rt::Matrix::scaling(scale, scale), std::nullopt, std::nullopt, true);
    return image;
}

const rt::BitmapData& HeadlessRuntime::drawFrame(double scale) {
    const int w = static_cast<int>(std::lround(stage_->stageWidth() * scale));
    const int h = static_cast<int>(std::lround(stage_->stageHeight() * scale));
    // Made on first use and kept for later frames, unlike renderImage(), which builds a new image
    // each time. The returned reference must not be used after this runtime is gone.
    if (!picture_) picture_ = std::make_unique<rt::StagePicture>();
    return picture_->draw(*stage_, w, h, scale);
}

bool HeadlessRuntime::renderPng(const std::string& path, double scale) const {
    // Covers both drawing and writing; the caller gets the result of rt::guarded.
    return rt::guarded("render to PNG", [&] { renderImage(scale)->writePNG(path); });
}

std::vector<std::string> HeadlessRuntime::logLines() const {
    std::lock_guard lock(log_->mutex);
    // Returns a copy made under the lock, so the caller can read it while new lines arrive.
    return log_->lines;
}

void HeadlessRuntime::clearLog() {
    std::lock_guard lock(log_->mutex);
    log_->lines.clear();
}

bool HeadlessRuntime::logContains(const std::string& text) const {
    std::lock_guard lock(log_->mutex);
    // Searches line by line, so text that spans two log lines is not found.
    return std::any_of(log_->lines.begin(), log_->lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace headless
