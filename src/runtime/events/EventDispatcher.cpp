/*
 * Keeps the listeners of an object by event type in lists that are replaced, not edited, and
 * delivers events to them. Adding or removing swaps in a new list, so a dispatch walking the old
 * one is undisturbed. The first listener for a broadcast type subscribes the object to Broadcast
 * and the loss of the last one unsubscribes it, so both must change together. dispatchEvent runs
 * the phases over a path fixed beforehand, while Broadcast enters through dispatchAlone; both open
 * a DispatchScope and end in callListeners.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/events/Broadcast.h"

namespace rt {

EventDispatcher::~EventDispatcher() {
    // The broadcast registry stores a plain pointer to this object, so its entries must go before
    // the object does.
    for (auto& [type, list] : listeners_)
        if (list && !list->empty() && Broadcast::isBroadcastType(type))
            Broadcast::unsubscribe(type, this);
}

void EventDispatcher::addEventListener(const std::string& type, const Listener& listener,
                                       bool useCapture, int priority, bool /*useWeakReference*/) {
    if (!listener) return;
    auto& slot = listeners_[type];
    if (slot) {
        for (const Entry& e : *slot)
            if (e.capture == useCapture && e.listener == listener) return;
    }
    bool wasEmpty = !slot || slot->empty();
    auto next = std::make_shared<List>(slot ? *slot : List{});
    // Inserting before the first lower priority keeps equal priorities in order of registration:
    // with 10, 5, 0 in the list, another 5 goes between the 5 and the 0.
    auto pos = std::find_if(next->begin(), next->end(),
                            [&](const Entry& e) { return e.priority < priority; });
    next->insert(pos, Entry{listener, useCapture, priority});
    slot = std::move(next);
    if (wasEmpty && Broadcast::isBroadcastType(type)) Broadcast::subscribe(type, this);
}

void EventDispatcher::removeEventListener(const std::string& type, const Listener& listener,
                                          bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end() || !it->second) return;
    const List& cur = *it->second;
    auto found = std::find_if(cur.begin(), cur.end(), [&](const Entry& e) {
        return e.capture == useCapture && e.listener == listener;
    });
    if (found == cur.end()) return;
    auto next = std::make_shared<List>(cur);
    next->erase(next->begin() + (found - cur.begin()));
    bool nowEmpty = next->empty();
    it->second = std::move(next);
    if (nowEmpty) {
        listeners_.erase(it);
        if (Broadcast::isBroadcastType(type)) Broadcast::unsubscribe(type, this);
    }
}

void EventDispatcher::removeAllEventListeners() {
    // The map is emptied before unsubscribing; the clear is needed because a moved-from map is
    // valid but not guaranteed to be empty.
    auto old = std::move(listeners_);
    listeners_.clear();
    for (auto& [type, list] : old)
        if (list && !list->empty() && Broadcast::isBroadcastType(type))
            Broadcast::unsubscribe(type, this);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && it->second && !it->second->empty();
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->bubbleParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

void EventDispatcher::callListeners(Event& event, bool capture) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || !it->second) return;
    // Holding the list keeps the loop valid when a listener removes itself or others, even if that
    // erases the map entry.
    std::shared_ptr<const List> snapshot = it->second;
    event.currentTarget_ = this;
    for (const Entry& e : *snapshot) {
        if (e.capture != capture) continue;
        e.listener(event);
        // Plain stopPropagation is not checked here, so the remaining listeners of this object
        // still run; dispatchEvent checks it between objects.
        if (event.stoppedNow_) break;
    }
}

// One dispatch in progress. It marks the event, bounds how deeply dispatches may nest (a
// listener that dispatches to itself without end gets a clear error instead of overflowing the
// stack) and clears what only holds during the dispatch when it ends, also by an exception.
class EventDispatcher::DispatchScope {
public:
    DispatchScope(Event& event, EventDispatcher* target) : event_(event) {
        // The check comes before the increment because the destructor does not run when a
        // constructor throws, and the count would then stay one too high.
        if (nesting >= kMaxNesting)
            throw std::runtime_error("events dispatched inside one another too deeply: " +
                                     event.type());
        ++nesting;
        startDispatch(event, target);
    }
    ~DispatchScope() {
        --nesting;
        finishDispatch(event_);
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    static constexpr int kMaxNesting = 200;
    static inline int nesting = 0;
    Event& event_;
};

void EventDispatcher::startDispatch(Event& event, EventDispatcher* target) {
    event.dispatched_ = true;
    event.target_ = target;
}

void EventDispatcher::finishDispatch(Event& event) {
    event.currentTarget_ = nullptr;
    event.phase_ = Event::AT_TARGET;
}

bool EventDispatcher::dispatchEvent(EventPtr event) {
    if (!event) return false;
    // The copy has clean flags and takes this dispatch's changes, so a caller that sends an event
    // again learns of preventDefault from the return value, not from its own event.
    if (event->dispatched_) event = event->clone();
    DispatchScope scope(*event, this);

    // The path is fixed when the dispatch starts; the target and its ancestors stay alive until
    // it ends, whatever the listeners release.
    auto self = strongRef();
    std::size_t depth = 0;
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) ++depth;
    std::vector<std::pair<EventDispatcher*, std::shared_ptr<Object>>> chain;  // nearest first
    chain.reserve(depth);
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent())
        chain.emplace_back(p, p->strongRef());

    // For a button in a panel on a stage the chain is panel, stage: capture walks it backwards
    // (stage, panel), then the button's own listeners run, then bubbling walks it forwards (panel,
    // stage).
    event->phase_ = Event::CAPTURING_PHASE;
    for (auto it = chain.rbegin(); it != chain.rend() && !event->stopped_; ++it)
        it->first->callListeners(*event, true);
    if (!event->stopped_) {
        event->phase_ = Event::AT_TARGET;
        callListeners(*event, false);
    }
    if (event->bubbles()) {
        event->phase_ = Event::BUBBLING_PHASE;
        for (auto& [p, hold] : chain) {
            if (event->stopped_) break;
            p->callListeners(*event, false);
        }
    }
    return !event->isDefaultPrevented();
}

// Broadcast events have no capture or bubbling phase: only the subscriber's own listeners run.
void EventDispatcher::dispatchAlone(const std::string& type) {
    // With a fresh event for this subscriber, stopping it has no effect on the other subscribers
    // of the broadcast.
    auto event = std::make_shared<Event>(type);
    DispatchScope scope(*event, this);
    callListeners(*event, false);
}

}  // namespace rt
