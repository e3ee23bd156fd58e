#pragma once

namespace tonvex {

// The key-binding editor as the screen manager uses it at a game start: copies its fifteen key
// codes into the settings model and the game's save object.
class IControlsScreen {
public:
    virtual ~IControlsScreen() = default;
    virtual void saveKeys() = 0;
};

}  // namespace tonvex
