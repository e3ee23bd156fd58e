#pragma once
#include <memory>
#include <string>

#include "runtime/system/WeakRef.h"

namespace rt {

class EventDispatcher;

// An event with a string type. Subclasses carry data and override clone() and toString().
class Event {
public:
    // Phases, numbered as in the original runtime.
    static constexpr int CAPTURING_PHASE = 1;
    static constexpr int AT_TARGET = 2;
    static constexpr int BUBBLING_PHASE = 3;

    // Types the runtime sends.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RENDER = "render";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    int eventPhase() const { return phase_; }
    // The object the event was dispatched to (the deepest one for display events); null once
    // that object has gone.
    EventDispatcher* target() const { return target_.get(); }
    // The object whose listener is running now.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // A copy with the same type and data, not yet dispatched. Subclasses keep their fields.
    virtual std::shared_ptr<Event> clone() const;
    // "[Event type="enterFrame" bubbles=false cancelable=false eventPhase=2]"
    virtual std::string toString() const;

protected:
    // Builds the text form: "[" + className + " type=... bubbles=... cancelable=... eventPhase=..."
    // followed by `extra` (already formatted, e.g. " code=3") and "]".
    std::string formatToString(const std::string& className, const std::string& extra = "") const;

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    int phase_ = AT_TARGET;
    WeakRef<EventDispatcher> target_;  // an event may be kept longer than its target lives
    EventDispatcher* currentTarget_ = nullptr;
    bool dispatched_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool defaultPrevented_ = false;
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace rt
