#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/system/Object.h"
#include "tonvex/gameengine/IGameCartoon.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace tonvex {

class Game;

// An art animation played over a level while its scheduler is stopped, watched through its own
// frame events. It ends itself once; the run holds the running one, and pauses, resumes and
// disposes it.
//
// Lifetime: the frame handler holds the animation for its whole run, so an owner may drop or
// dispose it from inside its own end handler; dispose() is idempotent.
class GameCartoon : public rt::Object, public IGameCartoon {
public:
    // What an animation needs of the run.
    class Host {
    public:
        virtual ~Host() = default;
        // Where the animation goes: on top of the screen manager's UI container.
        virtual rt::SpritePtr cartoonContainer() const = 0;
        virtual std::shared_ptr<IGameCartoon> endCartoon() const = 0;
        virtual void endCartoon(std::shared_ptr<IGameCartoon> cartoon) = 0;
    };

    // The host of a game run: its screen manager's UI container and its endCartoon.
    static std::shared_ptr<Host> hostOf(const std::shared_ptr<Game>& run);

    ~GameCartoon() override;

    void pause() override;
    void resume() override;
    void dispose() override;

    // The playing clip; null for an inert animation and once it has ended or been disposed.
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    bool released() const { return released_; }

protected:
    GameCartoon(std::shared_ptr<Host> host, std::string symbolName, std::function<void()> onEnd);

    // Makes the clip, puts it on the container at (x, y), plays it and starts watching.
    void start(double x, double y);
    // Stops watching, stops the clip and takes it off its parent; true the first time.
    bool finish();
    // Clears the run's slot when it still holds this animation.
    void clearSlot();
    virtual void ended() = 0;

    // The run side holds the run weakly, so holding it here makes no cycle.
    std::shared_ptr<Host> host_;
    std::string symbolName_;
    std::function<void()> onEnd_;
    std::shared_ptr<rt::MovieClip> clip_;

private:
    void onFrame(rt::Event&);
    bool released_ = false;
};

}  // namespace tonvex
