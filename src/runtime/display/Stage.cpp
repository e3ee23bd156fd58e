/*
 * Turns platform input into events on the display list and runs the steps of a frame. Pointer and
 * touch input finds its target with hitTarget(), while keys go to the focus. Mouse moves, presses
 * and releases first bring the rollover state up to date and then send their own event. Handlers
 * may remove or release objects during a dispatch, so the state kept between events is held in
 * weak references and checked again before use. A touch that drives the pointer is replayed
 * through the mouse handlers and shares their state.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/display/HitTest.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/Broadcast.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace rt {

namespace {

constexpr double kDoubleClickMs = 500;

// Filter for the render broadcast: dispatchers that are not display objects, or are on no stage,
// are left out.
bool onDisplayList(EventDispatcher& d) {
    auto* o = dynamic_cast<DisplayObject*>(&d);
    return o && o->stage();
}

// `o` and its ancestors below the stage, nearest first.
std::vector<WeakRef<InteractiveObject>> chainBelowStage(InteractiveObject* o) {
    std::vector<WeakRef<InteractiveObject>> chain;
    // A null `o` gives an empty chain. An ancestor that is not interactive is stepped over and the
    // walk goes on above it.
    for (DisplayObject* p = o; p && !dynamic_cast<Stage*>(p); p = p->parent())
        if (auto* io = dynamic_cast<InteractiveObject*>(p)) chain.emplace_back(io);
    return chain;
}

bool holds(const std::vector<WeakRef<InteractiveObject>>& chain, const InteractiveObject* o) {
    return std::any_of(chain.begin(), chain.end(), [o](const auto& r) { return r.get() == o; });
}

}  // namespace

Stage::Stage(double width, double height) : width_(width), height_(height) {}

Stage::~Stage() = default;

void Stage::setStageSize(double width, double height) {
    width_ = width;
    height_ = height;
}

void Stage::setFrameRate(double fps) {
    // std::max(0.0, NaN) gives 0, which would stop the ticks, so NaN leaves the rate as it was.
    // Negative rates do become 0.
    if (std::isnan(fps)) return;
    frameRate_ = std::max(0.0, fps);
}

void Stage::setQuality(const std::string& q) {
    std::string lower = q;
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower != "high" && lower != "medium" && lower != "low")
        throw std::runtime_error("quality: unknown value \"" + q + "\"");
    quality_ = lower;
}

InteractiveObject* Stage::focus() const {
    InteractiveObject* f = focus_.get();
    // The reference may still point to an object that has left the stage; such a focus reads as
    // null.
    return onThisStage(f) ? f : nullptr;
}

void Stage::setFocus(InteractiveObject* object) {
    // Counted even when the focus does not change, so handleMouseDown() still sees that a handler
    // made a choice.
    ++focusRequests_;
    moveFocus(object);
}

void Stage::moveFocus(InteractiveObject* object) {
    InteractiveObject* old = focus_.get();
    if (old == object) return;
    // The holds keep both objects alive while handlers run, since `old` and `object` are used as
    // raw pointers after focus_ has changed.
    auto holdOld = focus_.hold();
    focus_ = object;
    auto holdNew = focus_.hold();
    if (old)
        old->dispatchEvent(
            std::make_shared<FocusEvent>(FocusEvent::FOCUS_OUT, true, false, object));
    // A focusOut handler may have moved the focus on; then this object gets no focusIn.
    if (object && focus_.get() == object)
        object->dispatchEvent(std::make_shared<FocusEvent>(FocusEvent::FOCUS_IN, true, false, old));
}

void Stage::dropFocusWithin(const DisplayObject& leaving) {
    InteractiveObject* f = focus_.get();
    // Must run after the subtree has left: a focus that is still on this stage is kept.
    if (!f || onThisStage(f)) return;
    auto* subtree = dynamic_cast<const DisplayObjectContainer*>(&leaving);
    if (f == &leaving || (subtree && subtree->contains(f))) moveFocus(nullptr);
}

bool Stage::tick() {
    if (frameRate_ <= 0) return false;
    // Keeps the stage alive should a handler drop the last other reference to it during the tick.
    auto self = strongRef();
    // Taken before enterFrame goes out, so clips made by its handlers are not advanced in this
    // tick.
    std::uint64_t mark = MovieClip::creationMark();
    Broadcast::send(Event::ENTER_FRAME);
    MovieClip::advanceClips(mark);
    if (invalidated_) {
        invalidated_ =
            false;  // an invalidate() during the render dispatch counts for the next tick
        Broadcast::send(Event::RENDER, &onDisplayList);
    }
    return true;
}

// --- keys

void Stage::sendKey(const char* type, int keyCode, unsigned charCode, bool ctrl, bool alt,
                    bool shift) {
    guarded(type, [&] {
        InteractiveObject* target = focus();
        // Without a focus on this stage, the stage itself gets the key.
        if (!target) target = this;
        target->dispatchEvent(std::make_shared<KeyboardEvent>(type, true, false, charCode, keyCode,
                                                              ctrl, alt, shift));
    });
}

void Stage::handleKeyDown(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift) {
    sendKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, ctrl, alt, shift);
}

void Stage::handleKeyUp(int keyCode, unsigned charCode, bool ctrl, bool alt, bool shift) {
    sendKey(KeyboardEvent::KEY_UP, keyCode, charCode, ctrl, alt, shift);
}

// --- pointer

InteractiveObject* Stage::hitTarget(Point p) {
    InteractiveObject* t = HitTest::targetUnder(*this, p);
    return t ? t : this;
}

void Stage::sendMouse(InteractiveObject* target, const char* type, bool bubbles, Point p,
                      InteractiveObject* related, int delta) {
    if (!target) return;
    // Worked out at each send, because an earlier handler may have moved the target.
    Point local = target->globalToLocal(p);
    target->dispatchEvent(
        std::make_shared<MouseEvent>(type, bubbles, false, local, p, related, buttonDown_, delta));
}

// Roll events pair up per object: the objects that had a rollOver are remembered, so a move
// between descendants never repeats one, even when the object left under the pointer has been
// taken away; an object that has left the stage loses its place without a rollOut. Handlers
// may release any object of either chain: each is looked up again before its event.
void Stage::updateOver(InteractiveObject* now, Point p) {
    // The bare stage counts as nothing under the pointer, so it gets no over, out or roll events.
    if (now == this) now = nullptr;
    InteractiveObject* old = over_.get();
    if (old == now) return;
    auto holdOld = over_.hold();
    over_ = now;
    auto holdNew = over_.hold();
    std::vector<WeakRef<InteractiveObject>> oldChain;
    for (const auto& r : rolled_)
        if (onThisStage(r.get())) oldChain.push_back(r);
    std::vector<WeakRef<InteractiveObject>> newChain = chainBelowStage(now);
    // Stored before any event goes out, so an update started from inside a handler compares with
    // the new chain, not the old one.
    rolled_ = newChain;
    if (onThisStage(old)) sendMouse(old, MouseEvent::MOUSE_OUT, true, p, now);
    // Only the difference between the chains is told. Moving from A to B, both children of P,
    // compares {A, P} with {B, P}: A gets rollOut, B gets rollOver and P gets neither.
    for (const auto& o : oldChain)
        if (!holds(newChain, o.get())) sendMouse(o.get(), MouseEvent::ROLL_OUT, false, p, now);
    // A handler above may have started a newer update; its target then stands and this one sends
    // no more.
    if (now && over_.get() == now) {
        // Walked from the far end, so an ancestor gets its rollOver before its descendants.
        for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
            if (!holds(oldChain, it->get()))
                sendMouse(it->get(), MouseEvent::ROLL_OVER, false, p, old);
        sendMouse(now, MouseEvent::MOUSE_OVER, true, p, old);
    }
}

void Stage::handleMouseMove(Point p) {
    guarded("mouseMove", [&] {
        auto self = strongRef();
        mouse_ = p;
        // The dragged sprite moves first, so the hit test finds it at its new place.
        moveDrag(p);
        WeakRef<InteractiveObject> target = hitTarget(p);
        updateOver(target.get(), p);
        sendMouse(target.get(), MouseEvent::MOUSE_MOVE, true, p);
    });
}

void Stage::handleMouseDown(Point p) {
    guarded("mouseDown", [&] {
        auto self = strongRef();
        mouse_ = p;
        WeakRef<InteractiveObject> target = hitTarget(p);
        updateOver(target.get(), p);
        // Set after updateOver(), so the roll events still report the button as up and mouseDown
        // reports it as down.
        buttonDown_ = true;
        pressed_ = target.get();
        const unsigned requestsBefore = focusRequests_;
        sendMouse(target.get(), MouseEvent::MOUSE_DOWN, true, p);
        // The press is dispatched first; the focus follows it, unless a handler of the press
        // placed the focus itself.
        if (focusRequests_ != requestsBefore) return;
        InteractiveObject* t = target.get();
        // A press on the bare stage, or on a target that was released during the dispatch, clears
        // the focus.
        moveFocus(t == this ? nullptr : t);
    });
}

void Stage::handleMouseUp(Point p) {
    guarded("mouseUp", [&] {
        auto self = strongRef();
        mouse_ = p;
        buttonDown_ = false;
        WeakRef<InteractiveObject> target = hitTarget(p);
        WeakRef<InteractiveObject> pressed = pressed_;
        // Emptied before any handler runs, so one press leads to at most one click, doubleClick or
        // releaseOutside.
        pressed_.reset();
        updateOver(target.get(), p);
        sendMouse(target.get(), MouseEvent::MOUSE_UP, true, p);
        InteractiveObject* t = target.get();
        if (!t) return;
        if (pressed.get() == t) {
            double now = MainLoop::instance().now();
            // A double click replaces the second click and clears lastClick_. With double clicks
            // enabled, releases on one object at 0, 400 and 700 ms give click, doubleClick, click:
            // the third starts anew although only 300 ms have passed.
            bool isDouble = t->doubleClickEnabled() && lastClick_.get() == t &&
                            now - lastClickMs_ <= kDoubleClickMs;
            if (isDouble) {
                lastClick_.reset();
                sendMouse(t, MouseEvent::DOUBLE_CLICK, true, p);
            } else {
                lastClick_ = t;
                lastClickMs_ = now;
                sendMouse(t, MouseEvent::CLICK, true, p);
            }
        } else if (InteractiveObject* was = pressed.get()) {
            sendMouse(was, MouseEvent::RELEASE_OUTSIDE, true, p);
        }
    });
}

void Stage::handleMouseWheel(Point p, int delta) {
    guarded("mouseWheel", [&] {
        auto self = strongRef();
        mouse_ = p;
        sendMouse(hitTarget(p), MouseEvent::MOUSE_WHEEL, true, p, nullptr, delta);
    });
}

void Stage::beginDrag(Sprite* sprite, bool lockCenter) {
    dragged_ = sprite;
    dragOffset_ = {0, 0};
    if (!lockCenter && sprite->parent()) {
        Point inParent = sprite->parent()->globalToLocal(mouse_);
        // The offset is in the parent's coordinates. With the pointer at (50, 40) and the sprite
        // at (30, 30) it is (20, 10), so a pointer move to (60, 40) puts the sprite at (40, 30).
        dragOffset_ = {inParent.x - sprite->x(), inParent.y - sprite->y()};
    }
    // Applied at once, so with `lockCenter` the origin jumps to the pointer without waiting for a
    // move.
    moveDrag(mouse_);
}

void Stage::endDrag(Sprite* sprite) {
    // A sprite that is not the one being dragged cannot end another's drag.
    if (dragged_.get() == sprite) dragged_.reset();
}

void Stage::moveDrag(Point p) {
    Sprite* s = dragged_.get();
    // A sprite without a parent stays the dragged one and follows the pointer again once it has a
    // parent.
    if (!s || !s->parent()) return;
    Point inParent = s->parent()->globalToLocal(p);
    s->setX(inParent.x - dragOffset_.x);
    s->setY(inParent.y - dragOffset_.y);
}

// --- touch

void Stage::sendTouch(InteractiveObject* target, const char* type, int id, Point p) {
    if (!target) return;
    bool primary = touches_.empty() || (touches_.size() == 1 && touches_.count(id));
    target->dispatchEvent(
        std::make_shared<TouchEvent>(type, true, false, id, primary, target->globalToLocal(p), p));
}

void Stage::handleTouchBegin(int id, Point p) {
    guarded("touchBegin", [&] {
        auto self = strongRef();
        // Read before this touch is stored, while an empty map still means that no other finger is
        // down.
        const bool primary = touches_.empty();
        WeakRef<InteractiveObject> t = hitTarget(p);
        touches_[id] = t;
        sendTouch(t.get(), TouchEvent::TOUCH_BEGIN, id, p);
        if (primary && primaryTouchAsPointer_ && !pointerTouch_) {
            pointerTouch_ = id;
            // A finger lands without moves leading up to it, so the pointer is first moved there
            // and then pressed.
            handleMouseMove(p);
            handleMouseDown(p);
        }
    });
}

void Stage::handleTouchMove(int id, Point p) {
    guarded("touchMove", [&] {
        auto self = strongRef();
        InteractiveObject* now = hitTarget(p);
        auto it = touches_.find(id);
        // Moves of a touch that never began, or has already ended, are ignored.
        if (it == touches_.end()) return;
        InteractiveObject* was = it->second.get();
        if (was != now) {
            // Written before the dispatch, because a handler that ends this touch would erase the
            // entry `it` points to.
            it->second = now;
            if (onThisStage(was)) sendTouch(was, TouchEvent::TOUCH_OUT, id, p);
        }
        if (id == pointerTouch_) handleMouseMove(p);
    });
}

void Stage::handleTouchEnd(int id, Point p) {
    guarded("touchEnd", [&] {
        auto self = strongRef();
        sendTouch(hitTarget(p), TouchEvent::TOUCH_END, id, p);
        touches_.erase(id);
        if (id == pointerTouch_) {
            // Cleared before the release, so a touch begun from one of its handlers can take over
            // the pointer.
            pointerTouch_.reset();
            handleMouseUp(p);
        }
    });
}

// --- application focus

void Stage::handleActivate() {
    // No filter is passed, unlike for render, so being off the display list does not shut a
    // subscriber out.
    Broadcast::send(Event::ACTIVATE);
}
void Stage::handleDeactivate() {
    Broadcast::send(Event::DEACTIVATE);
}

}  // namespace rt
