#pragma once
#include <memory>
#include <string>

#include "runtime/events/Event.h"

namespace tonvex {

// A synthetic key press by which a computer player drives its robot's input controller.
// Codes: 1 left, 2 up, 3 right, 4 down, 5 fire.
class AIEvent : public rt::Event {
public:
    static constexpr const char* key_Down = "_keyDown";
    static constexpr const char* key_Up = "_keyUp";
    static constexpr const char* Bomb_up = "_Bomb_UP";

    static constexpr int LEFT = 1;
    static constexpr int UP = 2;
    static constexpr int RIGHT = 3;
    static constexpr int DOWN = 4;
    static constexpr int FIRE = 5;

    explicit AIEvent(std::string type, bool bubbles = false, bool cancelable = false);
    AIEvent(std::string type, int code);

    int code = 0;

    std::shared_ptr<rt::Event> clone() const override;
    std::string toString() const override;
};

}  // namespace tonvex
