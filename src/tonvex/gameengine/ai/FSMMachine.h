#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tonvex {

class FSMAIControl;
class IState;

// The state machine of one brain. Each step asks the current state where to go; choosing the
// same state again counts as a repeat, and every second repeat over the brain's whole life
// forces the free state instead.
class FSMMachine {
public:
    using StatePtr = std::shared_ptr<IState>;

    explicit FSMMachine(FSMAIControl* brain) : brain_(brain) {}

    // A second state under the same name replaces the first.
    void addState(const std::string& name, const StatePtr& state);
    void setDefaultState(const StatePtr& state) { _defaultState = state; }
    // The state registered under the name; the current state when none is.
    StatePtr transState(const std::string& name) const;
    void deleteState(const std::string& name);
    void update();
    // Releases every state (their timers stop) and empties the table.
    void del();
    void reset() {}

    const StatePtr& currentState() const { return _currentState; }
    const StatePtr& goldState() const { return _goldState; }
    int stateRepeat = 0;

    FSMAIControl* brain() const { return brain_; }

private:
    void change(const StatePtr& to);

    std::vector<std::pair<std::string, StatePtr>> states;
    StatePtr _defaultState;
    StatePtr _currentState;
    StatePtr _goldState;
    FSMAIControl* brain_;
};

}  // namespace tonvex
