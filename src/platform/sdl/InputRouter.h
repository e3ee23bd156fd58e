#pragma once
#include <SDL.h>

#include <map>
#include <optional>

#include "platform/sdl/LetterBox.h"
#include "runtime/geom/Point.h"

namespace rt {
class Stage;
}

namespace sdl {

// Turns SDL events into the stage's input: key codes of the original runtime (no key is kept
// back, so Tab, Esc and the F-keys reach the game), pointer and touch positions mapped through
// the letter-box into stage coordinates, and focus loss or minimising as deactivate. The mouse
// events SDL makes up for a finger (and the touches it may make up for the mouse) are dropped,
// so a finger press arrives once, as a touch.
class InputRouter {
public:
    enum class Outcome { None, Redraw, Quit };

    explicit InputRouter(rt::Stage& stage) : stage_(stage) {}

    // The window's geometry: its size in window units, its drawing surface in pixels and where
    // the stage sits on that surface.
    void setView(const LetterBox& pixelBox, int windowWidth, int windowHeight, int pixelWidth,
                 int pixelHeight);
    // A point in window units in stage coordinates.
    rt::Point toStage(const rt::Point& windowPoint) const;

    Outcome handle(const SDL_Event& e);

private:
    void setActive(bool active);
    int touchId(SDL_FingerID finger, bool create);
    rt::Point fingerPoint(const SDL_TouchFingerEvent& f) const;

    rt::Stage& stage_;
    LetterBox box_{1, 1, 1, 1};
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    double pixelsPerUnitX_ = 1;
    double pixelsPerUnitY_ = 1;
    std::optional<bool> active_;
    std::map<SDL_FingerID, int> touchIds_;
    int nextTouchId_ = 1;
};

}  // namespace sdl
