#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/VirtualClock.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"

namespace rttest {

// Plain drawn content of a given rectangle (what a shape would be), in own coordinates.
class Box : public rt::DisplayObject {
public:
    explicit Box(rt::Rectangle r = {0, 0, 10, 10}) : r_(r) {}
    rt::Rectangle contentBounds() const override { return r_; }

private:
    rt::Rectangle r_;
};

// A sprite with drawn content of its own.
class Panel : public rt::Sprite {
public:
    explicit Panel(rt::Rectangle r = {0, 0, 10, 10}) : r_(r) {}
    rt::Rectangle contentBounds() const override { return r_; }

private:
    rt::Rectangle r_;
};

inline std::shared_ptr<Box> box(double x, double y, double w, double h) {
    return std::make_shared<Box>(rt::Rectangle{x, y, w, h});
}

// A virtual clock on the main loop and captured log lines, restored afterwards.
class LoopFixture {
public:
    LoopFixture() {
        rt::MainLoop::instance().reset();
        rt::MainLoop::instance().setClock(clock);
        oldSink = rt::Log::setSink([this](const std::string& l) { log.push_back(l); });
    }
    ~LoopFixture() {
        rt::Log::setSink(oldSink);
        rt::MainLoop::instance().reset();
        rt::MainLoop::instance().setClock(nullptr);
    }
    // Runs every timer due up to `ms` from now, moving the clock to each due time.
    void runFor(double ms) {
        double until = clock->monotonicMs() + ms;
        rt::MainLoop::instance().runDue(until, [this](double t) { clock->advanceTo(t); });
        clock->advanceTo(until);
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<headless::VirtualClock> clock = std::make_shared<headless::VirtualClock>();
    std::vector<std::string> log;
    rt::Log::Sink oldSink;
};

}  // namespace rttest
