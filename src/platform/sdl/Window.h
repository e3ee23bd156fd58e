#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/LetterBox.h"

namespace sdl {

// A resizable, high-DPI aware window that shows a stage picture letter-boxed in black bars. The
// picture is made by the caller at the window's real pixel size and copied 1:1, so vector art
// stays crisp at any window size.
class Window {
public:
    // Thrown when no display can be reached: SDL would otherwise settle for a video driver that
    // shows nothing, and the program would run unseen.
    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Opens the window (throws std::runtime_error when SDL cannot, NoDisplay when there is no
    // display and no video driver was named in SDL_VIDEODRIVER). `width` and `height` are in
    // window units, which are pixels except on high-DPI displays.
    Window(const std::string& title, int width, int height);
    // Whether the window is on a real screen, not on a driver that draws nowhere ("offscreen",
    // "dummy").
    bool onScreen() const;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::uint32_t id() const;
    // Size in window units (mouse coordinates use these).
    int width() const;
    int height() const;
    // Size of the drawing surface in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    // Where a stage of this size goes on the drawing surface.
    LetterBox letterBox(double stageWidth, double stageHeight) const;

    // Draws an ARGB32 picture of `box`'s size into its rectangle, black around it. Shown by
    // `show`; `readPixels` in between returns what was drawn.
    void draw(const LetterBox& box, const std::uint32_t* argb, int strideBytes);
    void show();
    // The whole drawing surface as ARGB32 rows (pixelWidth() x pixelHeight()).
    std::vector<std::uint32_t> readPixels() const;

private:
    struct Deleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    void outputSize(int& w, int& h) const;

    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::unique_ptr<SDL_Texture, Deleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace sdl
