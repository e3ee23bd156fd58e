/*
 * Carries a key code on an event; clone() copies the code by hand, because the constructor it
 * calls leaves it at 0.
 */
#include "tonvex/gameengine/ai/AIEvent.h"

namespace tonvex {

AIEvent::AIEvent(std::string type, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable) {}

AIEvent::AIEvent(std::string type, int code_) : rt::Event(std::move(type)), code(code_) {}

std::shared_ptr<rt::Event> AIEvent::clone() const {
    auto copy = std::make_shared<AIEvent>(type(), bubbles(), cancelable());
    copy->code = code;
    return copy;
}

std::string AIEvent::toString() const {
    return formatToString("AiEvent", " code=" + std::to_string(code));
}

}  // namespace tonvex
