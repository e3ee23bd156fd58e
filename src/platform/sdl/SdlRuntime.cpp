/*
 * Ties the stage, the window, input and the main loop together into one real-time program. Each
 * turn of the loop sleeps until something is due, hands events to the input router, runs timers,
 * ticks the stage if the pacer says so, and redraws when a flag asks for it. Drawing renders the
 * stage at the letter box's pixel size and passes the pixels to the window. The constructor
 * installs the shared runtime services, and the destructor writes the saves and takes the sound
 * device and image decoder out again.
 */
#include "platform/sdl/SdlRuntime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlImageDecoder.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePicture.h"
#include "runtime/media/SoundMixer.h"
#include "runtime/net/FileSaveStore.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace sdl {

namespace {
// Completions posted from other threads do not wake SDL's event wait; this bounds their delay.
constexpr double kMaxWaitMs = 10;
}  // namespace

SdlRuntime::SdlRuntime(const Options& options, double stageWidth, double stageHeight)
    : stage_(std::make_shared<rt::Stage>(stageWidth, stageHeight)),
      picture_(std::make_unique<rt::StagePicture>()) {
    rt::MainLoop::instance().setClock(nullptr);
    rt::SharedObject::setStore(std::make_shared<rt::FileSaveStore>());
    int w = options.windowWidth > 0 ? options.windowWidth : static_cast<int>(stageWidth);
    int h = options.windowHeight > 0 ? options.windowHeight : static_cast<int>(stageHeight);
    window_ = std::make_unique<Window>(options.title, w, h);
    input_ = std::make_unique<InputRouter>(*stage_);
    // Needs both the window and the input router, so it follows their creation.
    updateView();
    rt::SoundMixer::setDevice(SdlAudioDevice::open());
    SdlUrlOpener::install();
    rt::ImageDecoder::install(std::make_shared<SdlImageDecoder>());
}

SdlRuntime::~SdlRuntime() {
    rt::SharedObject::flushAll();
    // Timers and completions left over belong to this run; drop them while the objects they
    // reach still exist.
    rt::MainLoop::instance().reset();
    rt::SoundMixer::setDevice(nullptr);
    rt::ImageDecoder::install(nullptr);
}

void SdlRuntime::run() {
    while (!quitting_) iterate();
}

// Turns that only handle input or timers do not count towards `ticks`. While the stage has no
// ticks, this returns only after a quit.
bool SdlRuntime::runTicks(int ticks) {
    int shown = 0;
    while (!quitting_ && shown < ticks) {
        if (iterate()) ++shown;
    }
    return !quitting_;
}

bool SdlRuntime::iterate() {
    auto& loop = rt::MainLoop::instance();
    updateView();
    double now = loop.now();
    pacer_.setFrameRate(stage_->frameRate(), now);

    // The earliest of the cap, the next tick and the next timer wins. At now = 1000 with a tick at
    // 1004.5 the wait is 4.5 ms, rounded up to 5 so that the loop does not wake just short of the
    // tick; a time already past gives 0.
    double wake = now + kMaxWaitMs;
    if (auto t = pacer_.nextTickAt()) wake = std::min(wake, *t);
    if (auto t = loop.nextDue()) wake = std::min(wake, *t);
    int waitMs = static_cast<int>(std::ceil(std::max(0.0, wake - now)));

    SDL_Event e;
    const bool gotEvent = SDL_WaitEventTimeout(&e, waitMs) != 0;
    if (gotEvent) {
        // Empties the whole event queue before timers and the tick, so both see the latest input.
        do {
            // Refreshed before the event is handled, so that later mouse positions in the same
            // batch are mapped with the new window size.
            if (e.type == SDL_WINDOWEVENT) updateView();
            InputRouter::Outcome outcome = InputRouter::Outcome::None;
            rt::guarded("input", [&] { outcome = input_->handle(e); });
            if (outcome == InputRouter::Outcome::Quit) quitting_ = true;
            if (outcome == InputRouter::Outcome::Redraw) needsRedraw_ = true;
        } while (SDL_PollEvent(&e));
    }

    now = loop.now();
    // Read before runDue, which may use up the timer; the test below needs to know whether one was
    // due.
    const auto due = loop.nextDue();
    loop.runDue(now);
    // A quit from input or a timer ends the turn here, with no further tick or redraw.
    if (quitting_) return false;
    // Without ticks nothing else asks for a picture, yet input and timers still change what
    // the stage shows (a panel opened or counting down while the program is stopped).
    if (stage_->frameRate() == 0 && (gotEvent || (due && *due <= now))) needsRedraw_ = true;

    // A handler or timer may have changed the rate; the change applies from this tick on.
    pacer_.setFrameRate(stage_->frameRate(), now);
    bool ticked = false;
    if (pacer_.due(now)) {
        pacer_.ticked(now);
        rt::guarded("frame", [&] { stage_->tick(); });
        ticked = true;
        needsRedraw_ = true;
    }
    if (needsRedraw_) redraw();
    return ticked;
}

// Also runs at the start of each turn, so changes to the stage's size reach the input mapping
// without a window event.
void SdlRuntime::updateView() {
    input_->setView(window_->letterBox(stage_->stageWidth(), stage_->stageHeight()),
                    window_->width(), window_->height(), window_->pixelWidth(),
                    window_->pixelHeight());
}

// Composes the frame without presenting it, which lets redrawAndCapture read it back first. With
// an empty letter box or no picture, the window is just cleared to black.
void SdlRuntime::drawStage() {
    LetterBox box = window_->letterBox(stage_->stageWidth(), stage_->stageHeight());
    const rt::BitmapData* picture = nullptr;
    if (box.width() > 0 && box.height() > 0) {
        rt::guarded("render",
                    [&] { picture_->draw(*stage_, box.width(), box.height(), box.scale()); });
        picture = picture_->picture();  // drawn, or as far as the drawing got
    }
    if (!picture) {
        window_->draw(box, nullptr, 0);
        return;
    }
    cairo_surface_t* frame = picture->surface();
    // Cairo requires a flush before its pixel memory is read directly.
    cairo_surface_flush(frame);
    window_->draw(box, reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(frame)),
                  cairo_image_surface_get_stride(frame));
}

void SdlRuntime::redraw() {
    drawStage();
    window_->show();
    needsRedraw_ = false;
}

// Pixels are read before show, because the contents of the drawing surface are not guaranteed
// after presenting.
void SdlRuntime::redrawAndCapture(const std::string& pngPath) {
    drawStage();
    std::vector<std::uint32_t> pixels = window_->readPixels();
    window_->show();
    needsRedraw_ = false;
    const int w = window_->pixelWidth(), h = window_->pixelHeight();
    if (pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) || w <= 0) {
        throw std::runtime_error("the window has no picture to capture");
    }
    rt::BitmapData shot(w, h, false);
    for (int y = 0; y < h; ++y) {
        // Forces full opacity: 0x00336699 is stored as 0xFF336699.
        for (int x = 0; x < w; ++x) shot.setPixel32(x, y, pixels[y * w + x] | 0xFF000000u);
    }
    shot.writePNG(pngPath);
}

}  // namespace sdl
