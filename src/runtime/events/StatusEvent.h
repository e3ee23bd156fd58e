/*
 * Carries a code and a level as plain strings to listeners, fixed at construction and kept when
 * the event is copied for a second dispatch.
 */
#pragma once
#include "runtime/events/Event.h"

namespace rt {

// A status report with a code and a level ("status", "error", "warning").
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";

    // Neither string is checked against a set of values; a sender that omits them gets empty
    // strings, which print as code="" level="".
    StatusEvent(std::string type, bool bubbles = false, bool cancelable = false,
                std::string code = "", std::string level = "")
        : Event(std::move(type), bubbles, cancelable),
          code_(std::move(code)),
          level_(std::move(level)) {}

    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<StatusEvent>(type(), bubbles(), cancelable(), code_, level_);
    }
    std::string toString() const override {
        return formatToString("StatusEvent", " code=\"" + code_ + "\" level=\"" + level_ + "\"");
    }

private:
    std::string code_, level_;
};

}  // namespace rt
