/*
 * Text constants for three states, held in a class that cannot be instantiated.
 */
#pragma once

namespace tonvex {

class RobotState {
public:
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* DEAD = "dead";
    static constexpr const char* JUMP = "jump";

    RobotState() = delete;
};

}  // namespace tonvex
