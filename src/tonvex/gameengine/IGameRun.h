#pragma once

namespace tonvex {

// What the screen manager asks of a game run between levels and at its end.
class IGameRun {
public:
    virtual ~IGameRun() = default;
    // Builds the level again with the world now in the settings model.
    virtual void gameReInit() = 0;
    virtual void dispose() = 0;
};

}  // namespace tonvex
