/*
 * An error event of its own type for failed loads, adding no data to its base.
 */
#pragma once
#include "runtime/events/ErrorEvent.h"

namespace rt {

// A failed load or transfer ("ioError").
class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, bool bubbles = false, bool cancelable = false,
                          std::string text = "", int errorID = 0)
        : ErrorEvent(std::move(type), bubbles, cancelable, std::move(text), errorID) {}

    // Without this override a second dispatch would hand listeners a plain ErrorEvent, and a cast
    // to IOErrorEvent would fail.
    std::shared_ptr<Event> clone() const override {
        return std::make_shared<IOErrorEvent>(type(), bubbles(), cancelable(), text(), errorID());
    }
    std::string toString() const override { return formatError("IOErrorEvent"); }
};

}  // namespace rt
