/*
 * Owns the SDL window, its renderer and one streaming texture that carries the stage picture. A
 * frame is built by draw, can be read back with readPixels, and appears on show, in that order.
 * Sizes come in two kinds: window units from the window, and pixels from the renderer, which
 * letter-boxing and read-back use.
 */
#include "platform/sdl/Window.h"

#include <cstring>
#include <stdexcept>

namespace sdl {

namespace {
std::runtime_error sdlError(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// A null name means that no video driver is initialised.
bool drawsNowhere(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
           std::strcmp(driver, "dummy") == 0;
}

// The driver was named (environment or hint), as tests and the headless tools do.
bool driverAskedFor() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked != nullptr && *asked != '\0';
}

constexpr const char* kNoDisplay =
    "no display to open a window on (DISPLAY and WAYLAND_DISPLAY name none that answers)";
}  // namespace

// The destructor does not run when a constructor throws, so each failure after SDL_InitSubSystem
// undoes that call itself.
Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (driverAskedFor()) throw sdlError("SDL video");
        throw NoDisplay(std::string(kNoDisplay) + ": " + SDL_GetError());
    }
    // SDL can start successfully on a driver that shows nothing; that is accepted only when a
    // driver was asked for by name.
    if (drawsNowhere(SDL_GetCurrentVideoDriver()) && !driverAskedFor()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay(kNoDisplay);
    }
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdlError("window");
    }
    // No vsync: presenting must not block, or timers due between frames would run late.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) {
        // Destroyed by hand so that the window goes before the video subsystem, not during the
        // unwinding that follows.
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw sdlError("renderer");
    }
    // Text input would route keys through an input method; the game reads key codes only.
    SDL_StopTextInput();
}

Window::~Window() {
    // The texture depends on the renderer and the renderer on the window, so they go in that
    // order. Left to the member destructors, they would go only after video had shut down.
    texture_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::onScreen() const {
    return !drawsNowhere(SDL_GetCurrentVideoDriver());
}

std::uint32_t Window::id() const {
    return SDL_GetWindowID(window_.get());
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return h;
}

// A failed query counts as a 0 x 0 surface, for which readPixels returns an empty vector.
void Window::outputSize(int& w, int& h) const {
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) w = h = 0;
}

int Window::pixelWidth() const {
    int w, h;
    outputSize(w, h);
    return w;
}

int Window::pixelHeight() const {
    int w, h;
    outputSize(w, h);
    return h;
}

LetterBox Window::letterBox(double stageWidth, double stageHeight) const {
    int w, h;
    outputSize(w, h);
    return LetterBox(stageWidth, stageHeight, w, h);
}

void Window::draw(const LetterBox& box, const std::uint32_t* argb, int strideBytes) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    if (box.width() <= 0 || box.height() <= 0 || !argb) return;
    // The texture is kept between frames and replaced only when the letter box changes size.
    if (!texture_ || textureWidth_ != box.width() || textureHeight_ != box.height()) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, box.width(), box.height()));
        // The stored sizes are left alone on failure, but texture_ is now null, so the next draw
        // tries again.
        if (!texture_) throw sdlError("texture");
        textureWidth_ = box.width();
        textureHeight_ = box.height();
    }
    // `strideBytes` is the distance between source rows, which may exceed 4 * width.
    SDL_UpdateTexture(texture_.get(), nullptr, argb, strideBytes);
    SDL_Rect dst{box.left(), box.top(), box.width(), box.height()};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dst);
}

void Window::show() {
    SDL_RenderPresent(renderer_.get());
}

std::vector<std::uint32_t> Window::readPixels() const {
    int w, h;
    outputSize(w, h);
    // An 800 x 600 surface gives 480000 pixels, read with 3200 bytes to a row.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (pixels.empty()) return pixels;
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             w * 4) != 0) {
        throw sdlError("read back");
    }
    return pixels;
}

}  // namespace sdl
