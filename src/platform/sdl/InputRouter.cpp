/*
 * Takes one SDL event at a time, drops mouse and touch echoes, passes input on to the stage and
 * tells the caller whether to quit or redraw. Positions go from window units to surface pixels and
 * then through the letter-box to stage coordinates, so setView must have been called with the
 * current geometry before events are handled. The finger ids and the active flag are carried from
 * one event to the next.
 */
#include "platform/sdl/InputRouter.h"

#include "platform/sdl/KeyMap.h"
#include "runtime/display/Stage.h"

namespace sdl {

void InputRouter::setView(const LetterBox& pixelBox, int windowWidth, int windowHeight,
                          int pixelWidth, int pixelHeight) {
    box_ = pixelBox;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    // Surface pixels per window unit, which differ on high-density displays: a window 800 wide
    // with a 1600 pixel surface gives 2. An empty window gives 1, which avoids dividing by zero.
    pixelsPerUnitX_ = windowWidth > 0 ? static_cast<double>(pixelWidth) / windowWidth : 1;
    pixelsPerUnitY_ = windowHeight > 0 ? static_cast<double>(pixelHeight) / windowHeight : 1;
}

rt::Point InputRouter::toStage(const rt::Point& windowPoint) const {
    return box_.toStage({windowPoint.x * pixelsPerUnitX_, windowPoint.y * pixelsPerUnitY_});
}

rt::Point InputRouter::fingerPoint(const SDL_TouchFingerEvent& f) const {
    // SDL reports finger positions as fractions of the window, so 0.5 in a window 800 wide becomes
    // 400 before the usual mapping.
    return toStage({f.x * windowWidth_, f.y * windowHeight_});
}

void InputRouter::setActive(bool active) {
    // active_ starts empty, which equals neither true nor false, so the first report always gets
    // through. Later repeats, such as a minimise after a focus loss, are dropped.
    if (active_ == active) return;
    active_ = active;
    if (active) {
        stage_.handleActivate();
    } else {
        stage_.handleDeactivate();
    }
}

// Fingers get small ids from 1 while they touch; numbering starts again when all are up.
int InputRouter::touchId(SDL_FingerID finger, bool create) {
    auto it = touchIds_.find(finger);
    if (it != touchIds_.end()) return it->second;
    // Ids start at 1, so 0 can mean an unknown finger; the motion and finger-up cases skip the
    // stage call on it.
    if (!create) return 0;
    // Restarting only when no finger is down keeps ids unique among current touches: if fingers 1
    // and 2 are down and 1 lifts, a new finger gets 3.
    if (touchIds_.empty()) nextTouchId_ = 1;
    int id = nextTouchId_++;
    touchIds_[finger] = id;
    return id;
}

namespace {

// SDL reports a finger as touch events and again as mouse events (and, when asked, the mouse
// as touches); each press must reach the stage once, as what it really was.
bool isEcho(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e.button.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEMOTION:
            return e.motion.which == SDL_TOUCH_MOUSEID;
        case SDL_MOUSEWHEEL:
            return e.wheel.which == SDL_TOUCH_MOUSEID;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return e.tfinger.touchId == SDL_MOUSE_TOUCHID;
        default:
            return false;
    }
}

}  // namespace

InputRouter::Outcome InputRouter::handle(const SDL_Event& e) {
    if (isEcho(e)) return Outcome::None;
    switch (e.type) {
        case SDL_QUIT:
            return Outcome::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keysym& k = e.key.keysym;
            int code = KeyMap::keyCode(k.scancode, k.sym);
            bool shift = (k.mod & KMOD_SHIFT) != 0;
            bool ctrl = (k.mod & KMOD_CTRL) != 0;
            bool alt = (k.mod & KMOD_ALT) != 0;
            // Caps Lock is passed apart from Shift because it changes letters only, not digits or
            // punctuation.
            unsigned ch = KeyMap::charCode(k.scancode, k.sym, shift, (k.mod & KMOD_CAPS) != 0);
            if (code == 0 && ch == 0) return Outcome::None;
            // Auto-repeat arrives as further key downs, as the original runtime delivered it.
            if (e.type == SDL_KEYDOWN) {
                stage_.handleKeyDown(code, ch, ctrl, alt, shift);
            } else {
                stage_.handleKeyUp(code, ch, ctrl, alt, shift);
            }
            return Outcome::None;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                stage_.handleMouseDown(toStage({double(e.button.x), double(e.button.y)}));
            }
            return Outcome::None;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                stage_.handleMouseUp(toStage({double(e.button.x), double(e.button.y)}));
            }
            return Outcome::None;
        case SDL_MOUSEMOTION:
            stage_.handleMouseMove(toStage({double(e.motion.x), double(e.motion.y)}));
            return Outcome::None;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The event's own x and y are scroll amounts, so the pointer's position has to be
            // asked for separately.
            SDL_GetMouseState(&x, &y);
            // A flipped direction means the system has reversed the sign; negating undoes that, so
            // a flipped y of -1 counts as one notch up and reaches the stage as 3.
            int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            // The original runtime reported about three lines per notch.
            if (notches != 0) stage_.handleMouseWheel(toStage({double(x), double(y)}), notches * 3);
            return Outcome::None;
        }
        case SDL_FINGERDOWN:
            stage_.handleTouchBegin(touchId(e.tfinger.fingerId, true), fingerPoint(e.tfinger));
            return Outcome::None;
        case SDL_FINGERMOTION:
            if (int id = touchId(e.tfinger.fingerId, false)) {
                stage_.handleTouchMove(id, fingerPoint(e.tfinger));
            }
            return Outcome::None;
        case SDL_FINGERUP:
            if (int id = touchId(e.tfinger.fingerId, false)) {
                // The id was already copied out, so the entry can go before the stage is told; any
                // touch handled after this sees the finger as lifted.
                touchIds_.erase(e.tfinger.fingerId);
                stage_.handleTouchEnd(id, fingerPoint(e.tfinger));
            }
            return Outcome::None;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true);
                    return Outcome::Redraw;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false);
                    return Outcome::None;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // The new size is not read here; the caller has to hand it over through setView
                // for later positions to map correctly.
                case SDL_WINDOWEVENT_EXPOSED:
                    return Outcome::Redraw;
                default:
                    return Outcome::None;
            }
        default:
            return Outcome::None;
    }
}

}  // namespace sdl
