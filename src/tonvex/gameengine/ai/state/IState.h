#pragma once
#include <string>

namespace tonvex {

// The contract of a computer player's state. checkTransitions names the state to go to next,
// or gives an empty name to stay.
class IState {
public:
    virtual ~IState() = default;
    virtual void init() = 0;
    virtual std::string checkTransitions() = 0;
    virtual void enter() = 0;
    virtual void update() = 0;
    virtual void del() = 0;
    virtual void exit() = 0;
};

}  // namespace tonvex
