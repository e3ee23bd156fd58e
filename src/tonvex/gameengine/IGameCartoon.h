#pragma once
#include <functional>
#include <string>

namespace tonvex {

// A start or end animation of a level, held in the run's endCartoon. The end animation class
// registers itself under GAME_END_CARTOON with (run, symbol name, end handler). Its end handler
// may take the level down and so dispose the animation that is running it: dispose() inside the
// animation's own frame handler only marks it released, and the animation keeps itself alive
// until that handler returns.
class IGameCartoon {
public:
    static constexpr const char* GAME_END_CARTOON = "korvan.tonvex4.gameengine.GameEndCartoon";
    using EndHandler = std::function<void()>;

    virtual ~IGameCartoon() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void dispose() = 0;
};

}  // namespace tonvex
