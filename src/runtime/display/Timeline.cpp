/*
 * Builds and reads a list of frames numbered from 1, each with placements, actions and a label.
 * The building calls go through grow(), which lengthens the timeline to reach a frame, while
 * reading a frame goes through at(), which throws outside the range. Actions run on the clip they
 * are given, and sounds go to one hook shared by all timelines.
 */
#include "runtime/display/Timeline.h"

#include <stdexcept>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace rt {

namespace {
std::function<void(const std::string&)>& soundHook() {
    // Built on first use, so the hook can be set even while other static objects are being
    // initialized.
    static std::function<void(const std::string&)> hook;
    return hook;
}
}  // namespace

Timeline::FrameAction Timeline::FrameAction::playSound(std::string name) {
    FrameAction a(Kind::PlaySound);
    a.sound_ = std::move(name);
    return a;
}

Timeline::FrameAction Timeline::FrameAction::code(std::function<void(MovieClip&)> hook) {
    FrameAction a(Kind::Code);
    a.hook_ = std::move(hook);
    return a;
}

void Timeline::FrameAction::run(MovieClip& clip) const {
    switch (kind_) {
        case Kind::Stop:
            clip.stop();
            break;
        case Kind::RemoveFromParent:
            if (clip.parent()) clip.parent()->removeChild(&clip);
            break;
        case Kind::PlaySound:
            // The hook is copied before the call, so one that replaces itself through
            // setSoundHook() does not destroy the function being run. Without a hook the sound is
            // skipped.
            if (auto hook = soundHook()) hook(sound_);
            break;
        case Kind::Code:
            // Calling an empty std::function would throw, so an action without code does nothing.
            if (hook_) hook_(clip);
            break;
    }
}

void Timeline::setSoundHook(std::function<void(const std::string&)> hook) {
    soundHook() = std::move(hook);
}

// A count of 0 or less still gives one frame.
Timeline::Timeline(int totalFrames) : frames_(static_cast<std::size_t>(std::max(1, totalFrames))) {}

Timeline::Frame& Timeline::grow(int frame) {
    if (frame < 1)
        throw std::runtime_error("timeline frame " + std::to_string(frame) + " is below 1");
    // Growing a 3-frame timeline to frame 5 adds empty frames 4 and 5. Resizing may move the
    // frames, so a reference from an earlier grow() must not be kept.
    if (frame > totalFrames()) frames_.resize(static_cast<std::size_t>(frame));
    return frames_[static_cast<std::size_t>(frame - 1)];
}

const Timeline::Frame& Timeline::at(int frame) const {
    if (frame < 1 || frame > totalFrames())
        throw std::runtime_error("timeline frame " + std::to_string(frame) + " is out of range");
    return frames_[static_cast<std::size_t>(frame - 1)];
}

Timeline& Timeline::place(int frame, Placement p) {
    grow(frame).placements.push_back(std::move(p));
    return *this;
}

Timeline& Timeline::placeSpan(int first, int last, const Placement& p) {
    // Each frame gets its own copy of the placement; a `last` below `first` places nothing.
    for (int f = first; f <= last; ++f) place(f, p);
    return *this;
}

Timeline& Timeline::label(int frame, std::string name) {
    Frame& f = grow(frame);
    if (!f.label.empty()) labels_.erase(f.label);
    f.label = name;
    labels_.emplace(std::move(name), frame);
    return *this;
}

Timeline& Timeline::action(int frame, FrameAction a) {
    grow(frame).actions.push_back(std::move(a));
    return *this;
}

std::optional<int> Timeline::frameOfLabel(const std::string& name) const {
    auto it = labels_.find(name);
    if (it == labels_.end()) return std::nullopt;
    return it->second;
}

std::string Timeline::labelOn(int frame) const {
    return at(frame).label;
}

std::string Timeline::labelAtOrBefore(int frame) const {
    // A frame past the end starts at the last one, and one below 1 gives an empty string. With
    // labels on frames 1 and 5, frame 4 gives the label of frame 1.
    for (int f = std::min(frame, totalFrames()); f >= 1; --f)
        if (!at(f).label.empty()) return at(f).label;
    return {};
}

}  // namespace rt
