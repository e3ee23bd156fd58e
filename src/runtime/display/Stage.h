#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/system/WeakRef.h"

namespace rt {

class Sprite;

// The root of the display list, the frame clock's driver and the entry point of input.
//
// One tick runs, in this order: the "enterFrame" broadcast (to every subscriber, on the display
// list or not), the timeline advance of every playing clip that existed before the tick, and,
// when invalidate() was called, the "render" broadcast to subscribers on the display list.
// Input handlers are called by the platform backend between ticks, in stage coordinates.
// Every call into game code from here is guarded: an exception is logged and the loop goes on.
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(double width = 700, double height = 510);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double width, double height);

    // Frames per second; 0 stops the ticks (timers keep running). Takes effect at the next tick.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // "high", "medium" or "low" (any case); another value throws.
    const std::string& quality() const { return quality_; }
    void setQuality(const std::string& q);

    // Kept for the code that sets them once at start; the window backend letter-boxes the stage
    // and no focus ring is drawn.
    const std::string& align() const { return align_; }
    void setAlign(std::string a) { align_ = std::move(a); }
    bool stageFocusRect() const { return stageFocusRect_; }
    void setStageFocusRect(bool v) { stageFocusRect_ = v; }

    // The object that receives key events, when it is on this stage; otherwise null.
    InteractiveObject* focus() const;
    // Moves the focus; the object losing it gets "focusOut", the new one "focusIn". Called from
    // a press handler, it decides the focus of that press: the stage then leaves it there.
    void setFocus(InteractiveObject* object);
    // Called by a container when `leaving` has left this stage: a focus inside it is lost (with
    // "focusOut"), so putting it back later does not hand it the keys again.
    void dropFocusWithin(const DisplayObject& leaving);

    // Asks for one "render" broadcast at the end of the next tick (or of this one when called
    // before its render step).
    void invalidate() { invalidated_ = true; }

    // Runs one frame; false when the frame rate is 0 and nothing ran.
    bool tick();

    // --- input from the platform backend
    void handleKeyDown(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift);
    void handleKeyUp(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift);
    void handleMouseDown(Point p);
    void handleMouseUp(Point p);
    void handleMouseMove(Point p);
    void handleMouseWheel(Point p, int delta);
    // With touch points as the input mode, as a touch screen's runtime has it, the primary touch
    // point (the first finger down while no other touches) also drives the pointer: a press, its
    // moves and its release, after each touch event. Off (the default), touches are touch
    // events only.
    bool primaryTouchAsPointer() const { return primaryTouchAsPointer_; }
    void setPrimaryTouchAsPointer(bool on) { primaryTouchAsPointer_ = on; }
    void handleTouchBegin(int id, Point p);
    void handleTouchMove(int id, Point p);
    void handleTouchEnd(int id, Point p);
    void handleActivate();
    void handleDeactivate();

    // The last pointer position in stage coordinates.
    Point mousePosition() const { return mouse_; }
    // The object the pointer would hit at `p`: the topmost visible, mouse-enabled interactive
    // object, or the stage itself.
    InteractiveObject* hitTarget(Point p);

    // Used by Sprite::startDrag / stopDrag.
    void beginDrag(Sprite* sprite, bool lockCenter);
    void endDrag(Sprite* sprite);

private:
    void sendKey(const char* type, int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift);
    void sendMouse(InteractiveObject* target, const char* type, bool bubbles, Point p,
                   InteractiveObject* related = nullptr, int delta = 0);
    void sendTouch(InteractiveObject* target, const char* type, int id, Point p);
    void updateOver(InteractiveObject* now, Point p);
    void moveDrag(Point p);
    bool onThisStage(const DisplayObject* o) const { return o && o->stage() == this; }
    void moveFocus(InteractiveObject* object);

    double width_, height_;
    double frameRate_ = 30;
    std::string quality_ = "high";
    std::string align_;
    bool stageFocusRect_ = true;
    bool invalidated_ = false;

    WeakRef<InteractiveObject> focus_;
    unsigned focusRequests_ = 0;  // setFocus calls, so a press sees whether a handler made one
    Point mouse_;
    bool buttonDown_ = false;
    WeakRef<InteractiveObject> over_;
    std::vector<WeakRef<InteractiveObject>> rolled_;  // had a rollOver, nearest first
    WeakRef<InteractiveObject> pressed_;
    WeakRef<InteractiveObject> lastClick_;
    double lastClickMs_ = -1e18;

    WeakRef<Sprite> dragged_;
    Point dragOffset_;

    std::map<int, WeakRef<InteractiveObject>> touches_;
    bool primaryTouchAsPointer_ = false;
    std::optional<int> pointerTouch_;  // the touch that drives the pointer now
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace rt
