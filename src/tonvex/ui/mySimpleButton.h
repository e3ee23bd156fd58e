#pragma once
#include <memory>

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
// The wrapper is owned by its screen (a field or the screen's simpleButtons list); its listeners
// on the clip do not keep it alive and are taken off when it is destroyed or goes.
class mySimpleButton : public rt::Object {
public:
    static constexpr int UP = 1;
    static constexpr int OVER = 2;
    static constexpr int SELECTED = 3;
    static constexpr int DISABLED = 4;

    explicit mySimpleButton(std::shared_ptr<rt::MovieClip> clip);
    ~mySimpleButton() override;

    bool enable() const { return enabled_; }
    void enable(bool on);
    bool isSelect() const { return selected_; }
    void isSelect(bool on);
    // The wrapped clip; null after destroy.
    const std::shared_ptr<rt::MovieClip>& btn() const { return btn_; }

    // Takes the three listeners off and forgets the clip; a second call does nothing.
    void destroy();

private:
    void onOver(rt::Event&);
    void onOut(rt::Event&);
    void onPress(rt::Event&);
    void listen();
    void unlisten();
    void show(int frame);

    std::shared_ptr<rt::MovieClip> btn_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace tonvex
