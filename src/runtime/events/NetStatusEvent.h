#pragma once
#include "runtime/events/Event.h"

namespace rt {

// A status report of a save object or connection; `info` holds its code and level.
class NetStatusEvent : public Event {
public:
    static constexpr const char* NET_STATUS = "netStatus";

    struct Info {
        std::string code;
        std::string level;
    };

    NetStatusEvent(std::string type, bool bubbles = false, bool cancelable = false, Info info = {})
        : Event(std::move(type), bubbles, cancelable), info_(std::move(info)) {}

    const Info& info() const { return info_; }

    std::shared_ptr<Event> clone() const override {
        return std::make_shared<NetStatusEvent>(type(), bubbles(), cancelable(), info_);
    }
    std::string toString() const override {
        return formatToString("NetStatusEvent", " info=[object Object]");
    }

private:
    Info info_;
};

}  // namespace rt
