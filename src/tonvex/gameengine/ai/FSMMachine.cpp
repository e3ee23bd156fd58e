/*
 * Keeps a brain's named states and steps the active one. Each update enters the default state if
 * none is active, asks the current state for the name of the next one, switches if needed and then
 * steps whichever state is current. An unknown name resolves to the current state, so it counts as
 * a repeat.
 */
#include "tonvex/gameengine/ai/FSMMachine.h"

#include <algorithm>

#include "tonvex/gameengine/ai/state/IState.h"

namespace tonvex {

namespace {
constexpr const char* FREE_STATE = "StateFree";
constexpr int FORCED_AFTER_REPEATS = 2;
}  // namespace

void FSMMachine::addState(const std::string& name, const StatePtr& state) {
    for (auto& [n, s] : states) {
        if (n == name) {
            s = state;
            return;
        }
    }
    states.emplace_back(name, state);
}

FSMMachine::StatePtr FSMMachine::transState(const std::string& name) const {
    for (const auto& [n, s] : states)
        if (n == name) return s;
    return _currentState;
}

void FSMMachine::deleteState(const std::string& name) {
    auto it = std::find_if(states.begin(), states.end(),
                           [&](const auto& entry) { return entry.first == name; });
    if (it == states.end()) return;
    // Held here so that del() runs once the entry has left the table. The default and current
    // pointers are not touched: whoever deletes the default state must set another.
    StatePtr gone = it->second;
    states.erase(it);
    if (gone) gone->del();
}

void FSMMachine::change(const StatePtr& to) {
    if (_currentState) _currentState->exit();
    _currentState = to;
    if (_currentState) _currentState->enter();
}

void FSMMachine::update() {
    if (!_currentState) {
        _currentState = _defaultState;
        if (!_currentState) return;
        _currentState->enter();
    }
    // A state's step may release the machine (its robot knocked out): keep it for the step.
    StatePtr current = _currentState;
    const std::string name = current->checkTransitions();
    if (!name.empty()) {
        _goldState = transState(name);
        if (_goldState != _currentState) {
            change(_goldState);
        } else if (++stateRepeat >= FORCED_AFTER_REPEATS) {
            stateRepeat = 0;
            // If no state has this name, the current state is exited and entered again.
            change(transState(FREE_STATE));
        }
    }
    current = _currentState;
    if (current) current->update();
}

void FSMMachine::del() {
    // The table is moved out first, so a state that calls back during its del() finds it empty.
    auto all = std::move(states);
    states.clear();
    for (auto& [n, s] : all)
        if (s) s->del();
    _currentState.reset();
    _defaultState.reset();
    _goldState.reset();
}

}  // namespace tonvex
