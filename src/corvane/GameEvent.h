#pragma once
#include <memory>

#include "runtime/system/Object.h"
#include "runtime/system/WeakRef.h"

namespace rt {
class Event;
class Stage;
}  // namespace rt

namespace corvane {

class CorvaneMain;

// The host's answers to the stage events between the game and the host: the touch buttons
// shown ("Show_Control") or hidden ("Hide_Control", "Show_Inter"), paced full-screen ads
// ("Show_Inter", "Hide_Banner"), and the whole application stopped ("Stop_Game") or resumed
// ("Resume_Game"). It listens on the stage until it goes; it holds the stage and the root
// weakly.
class GameEvent : public rt::Object {
    struct Key {};

public:
    static constexpr const char* SHOW_CONTROL = "Show_Control";
    static constexpr const char* HIDE_CONTROL = "Hide_Control";
    static constexpr const char* SHOW_INTER = "Show_Inter";
    static constexpr const char* HIDE_BANNER = "Hide_Banner";
    static constexpr const char* RESUME_GAME = "Resume_Game";
    static constexpr const char* STOP_GAME = "Stop_Game";

    // The frame rate of a running host.
    static constexpr double FRAME_RATE = 40;

    static std::shared_ptr<GameEvent> init(rt::Stage& stage, CorvaneMain& root);
    GameEvent(Key, rt::Stage& stage, CorvaneMain& root);
    ~GameEvent() override;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

private:
    void onShowControl(rt::Event&);
    void onHideControl(rt::Event&);
    void onShowInter(rt::Event&);
    void onHideBanner(rt::Event&);
    void onResumeGame(rt::Event&);
    void onStopGame(rt::Event&);
    void listen(bool on);

    rt::WeakRef<rt::Stage> stage_;
    rt::WeakRef<CorvaneMain> root_;
};

}  // namespace corvane
