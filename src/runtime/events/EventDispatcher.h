#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/Event.h"
#include "runtime/system/Delegate.h"
#include "runtime/system/Object.h"

namespace rt {

using Listener = Delegate<Event&>;

// Dispatches string-typed events to listeners.
//
// Identity: a listener is (object, method); a second add of the same (type, listener, capture)
// does nothing and removing one that is absent does nothing.
// Order: priority (high first), then registration order.
// Snapshot: a dispatch calls the listeners present when it reached this node; one added during
// the dispatch is not called by it, one removed during it is still called if it was ahead.
// Bubbling: events whose `bubbles` is set go through the capture listeners of the ancestors
// (top down), the target, then the bubbling listeners of the ancestors (bottom up), following
// bubbleParent().
//
// "enterFrame", "render", "activate" and "deactivate" are broadcast types: the runtime sends
// them to every dispatcher that listens for them, in order of first subscription, whether or
// not it is on the display list (see Broadcast.h).
class Broadcast;

class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addEventListener(const std::string& type, const Listener& listener,
                          bool useCapture = false, int priority = 0, bool useWeakReference = false);
    void removeEventListener(const std::string& type, const Listener& listener,
                             bool useCapture = false);

    // Convenience: addEventListener(type, this, &Class::method).
    template <class O, class T, class R, class E>
    void addEventListener(const std::string& type, O* object, R (T::*method)(E&),
                          bool useCapture = false, int priority = 0) {
        addEventListener(type, Listener(object, method), useCapture, priority);
    }
    template <class O, class T, class R, class E>
    void removeEventListener(const std::string& type, O* object, R (T::*method)(E&),
                             bool useCapture = false) {
        removeEventListener(type, Listener(object, method), useCapture);
    }

    bool hasEventListener(const std::string& type) const;
    // True when this object or an ancestor has a listener that this type would reach.
    bool willTrigger(const std::string& type) const;

    // Sends the event through its phases. An event that was already dispatched is cloned first.
    // Returns false when a listener called preventDefault on a cancelable event.
    // An exception from a listener ends this dispatch and reaches the caller; so does nesting
    // dispatches more than 200 deep (std::runtime_error).
    virtual bool dispatchEvent(EventPtr event);
    bool dispatchEvent(const std::string& type, bool bubbles = false) {
        return dispatchEvent(std::make_shared<Event>(type, bubbles));
    }

    // The next object up for capture and bubbling; display objects return their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

    // Removes every listener (used by release paths).
    void removeAllEventListeners();

protected:
    // Calls this node's listeners for one phase (capture listeners when `capture`).
    void callListeners(Event& event, bool capture);

private:
    friend class Broadcast;
    void dispatchAlone(const std::string& type);
    class DispatchScope;
    static void startDispatch(Event& event, EventDispatcher* target);
    static void finishDispatch(Event& event);

    struct Entry {
        Listener listener;
        bool capture;
        int priority;
    };
    using List = std::vector<Entry>;
    // Copy-on-write, so a dispatch can hold its snapshot without copying the list.
    std::map<std::string, std::shared_ptr<const List>, std::less<>> listeners_;
};

}  // namespace rt
