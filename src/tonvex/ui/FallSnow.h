#pragma once
#include <array>
#include <memory>
#include <vector>

#include "runtime/system/Object.h"

namespace rt {
class DisplayObject;
class Event;
class Sprite;
class Timer;
}  // namespace rt

namespace tonvex {

// Confetti over a screen's art: every 250 ms a "fallSnow" flake in one of six colours, at a
// random place along the top, turned and scaled at random, added to a layer of its own on top
// of the art; each frame every flake falls a pixel and drifts sideways, and leaves when it is
// below the stage, past its right edge or above it. deleSnow() stops it all.
class FallSnow : public rt::Object {
public:
    static constexpr double INTERVAL_MS = 250;
    static constexpr std::array<unsigned, 6> COLOURS = {0x99F5FF, 0xFFFF99, 0xFF0066,
                                                        0x66CC66, 0x0066FF, 0xB3FF66};

    explicit FallSnow(const std::shared_ptr<rt::Sprite>& target);
    ~FallSnow() override;

    // Adds the layer on top of the target and starts the timer and the frame steps.
    void start();
    // Puts the layer back as the target's top child.
    void reAddDisPlay();
    void deleSnow();

    const std::shared_ptr<rt::Sprite>& layer() const { return layer_; }
    std::size_t flakeCount() const { return flakes_.size(); }

private:
    void onTimer(rt::Event& event);
    void onFrame(rt::Event& event);

    std::weak_ptr<rt::Sprite> target_;
    std::shared_ptr<rt::Sprite> layer_;
    std::vector<std::shared_ptr<rt::DisplayObject>> flakes_;
    std::shared_ptr<rt::Timer> timer_;
    bool running_ = false;
};

}  // namespace tonvex
