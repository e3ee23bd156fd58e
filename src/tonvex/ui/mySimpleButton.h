#pragma once
#include <memory>

#include "runtime/events/EventDispatcher.h"
#include "runtime/system/Object.h"

namespace rt {
class MovieClip;
class Event;
}  // namespace rt

namespace tonvex {

// The four-state button of the screens: frame 1 up, 2 pointer over, 3 selected (pressed, or the
// chosen member of a group), 4 disabled. It only shows state; the screen adds its own listeners
// to the clip for the action and the sounds.
//
// Lifetime: while its reactions are on, the clip's listeners hold the wrapper, so a wrapper that
// its maker does not keep stays with its clip and goes with it; the wrapper holds the clip only
// weakly, so the two never keep each other. Made only through make(), since the listeners need a
// reference to the finished object.
class mySimpleButton : public rt::Object {
    struct Key {};

public:
    static constexpr int UP = 1;
    static constexpr int OVER = 2;
    static constexpr int SELECTED = 3;
    static constexpr int DISABLED = 4;

    // Wraps `clip` (not null): its children take no pointer input, it stops where it stands,
    // shows the hand cursor and starts reacting.
    static std::shared_ptr<mySimpleButton> make(const std::shared_ptr<rt::MovieClip>& clip);

    mySimpleButton(Key, const std::shared_ptr<rt::MovieClip>& clip);

    bool enable() const { return enabled_; }
    void enable(bool on);
    bool isSelect() const { return selected_; }
    void isSelect(bool on);
    // The wrapped clip; null after destroy or once the clip has gone.
    std::shared_ptr<rt::MovieClip> btn() const { return btn_.lock(); }

    // Takes the three listeners off and forgets the clip; a second call does nothing.
    void destroy();

private:
    void onOver();
    void onOut();
    void onPress();
    void listen();
    void unlisten();
    void show(int frame);
    rt::Listener reaction(void (mySimpleButton::*method)());

    std::weak_ptr<rt::MovieClip> btn_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace tonvex
