#pragma once
#include <memory>

#include "tonvex/gameengine/robot/InteractiveController.h"

namespace rt {
class Event;
class EventDispatcher;
}  // namespace rt

namespace tonvex {

// The keyboard input of one human player: five key codes heard on the stage. A held direction
// key acts once (the key repeat is ignored); the fire key fires on every key-down, repeats
// included.
class PersonInteractiveController : public InteractiveController {
public:
    PersonInteractiveController(const std::shared_ptr<rt::EventDispatcher>& stage,
                                const std::shared_ptr<AbstractRobot>& robot);
    ~PersonInteractiveController() override;

    void leftKey(int code) { leftKey_ = code; }
    void rightKey(int code) { rightKey_ = code; }
    void upKey(int code) { upKey_ = code; }
    void downKey(int code) { downKey_ = code; }
    void bombKey(int code) { bombKey_ = code; }

    // Also forgets the held direction keys.
    void stopMoveListener() override;
    void dispose() override;

private:
    enum Dir { LEFT, UP, RIGHT, DOWN, NONE };
    // The first binding the code matches, in the order left, up, right, down.
    Dir match(int keyCode) const;
    static const char* name(Dir d);

    void moveKeyDownHandler(rt::Event& e);
    void moveKeyUpHandler(rt::Event& e);
    void bombDownHandle(rt::Event& e);
    void bombUpHandle(rt::Event& e);
    void pauseDownHandle(rt::Event& e);
    void pauseUpHandle(rt::Event& e);

    int leftKey_ = 0, rightKey_ = 0, upKey_ = 0, downKey_ = 0, bombKey_ = 0;
    bool held_[4] = {false, false, false, false};
};

}  // namespace tonvex
