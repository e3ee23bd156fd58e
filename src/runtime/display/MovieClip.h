#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"
#include "runtime/system/Delegate.h"

namespace rt {

// A sprite with a timeline. A new clip stands on frame 1 with that frame's children built and
// its art actions run, and plays. Every playing clip advances one frame per tick, on the display
// list or not, and wraps from the last frame to the first.
//
// Frame scripts run each time the playhead enters their frame: inside a goto (also a goto to
// the frame already shown) after the frame's children exist, or during a tick when a playing
// clip advances onto it. A script added for the frame the clip already stands on, before that
// frame's script has run, runs at the next tick.
//
// Timeline children: the timeline adds and removes them as the playhead moves. Children added by
// code stay; a timeline child that code removes or moves elsewhere is no longer managed.
class MovieClip : public Sprite {
public:
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);
    explicit MovieClip(Timeline timeline);
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return timeline_->totalFrames(); }
    // The movie counts as wholly loaded.
    int framesLoaded() const { return totalFrames(); }
    // The label of the current frame or the nearest labelled frame before it; "" when none.
    std::string currentLabel() const { return timeline_->labelAtOrBefore(currentFrame_); }
    // The label of the current frame itself; "" when it has none.
    std::string currentFrameLabel() const { return timeline_->labelOn(currentFrame_); }
    bool isPlaying() const { return playing_; }
    const Timeline& timeline() const { return *timeline_; }

    void play() { playing_ = true; }
    // Stops this clip only; nested clips keep playing.
    void stop() { playing_ = false; }
    // A frame below 1 shows frame 1, one beyond the end the last frame. A missing label throws.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    // One frame on (back) and stop; at the end (start) the clip only stops.
    void nextFrame();
    void prevFrame();

    // One script per frame (1-based); a new one replaces the old, an empty one clears it.
    void addFrameScript(int frame, Delegate<> script);
    void addFrameScript(int frame, std::function<void()> script);
    // Convenience: addFrameScript(frame, this, &Class::method).
    template <class O, class T>
    void addFrameScript(int frame, O* object, void (T::*method)()) {
        addFrameScript(frame, Delegate<>(object, method));
    }

    // A mark taken at the start of a tick; clips made after it wait for the next tick.
    static std::uint64_t creationMark();
    // The timeline step of one tick for every clip: runs the scripts added since the last tick
    // for a frame already shown, advances the playing clips made before `mark`, then runs the
    // scripts added during this tick for a frame already shown. Called by the stage.
    static void advanceClips(std::uint64_t mark);
    // Entries in the table of clips the tick walks, gone ones not yet pruned included.
    static std::size_t trackedClipCount();

private:
    struct Managed {
        std::string name;
        ChildFactory symbol;
        int depth;
        std::weak_ptr<DisplayObject> object;
        Matrix matrix;
        ColorTransform colorTransform;
        bool released = false;  // code took it away: left alone until its placement ends
        unsigned stamp = 0;     // the frame entry that last matched it (a key counts once)
    };

    // A frame whose actions and script are running, linked to the ones further up the stack.
    struct RunningEntry {
        int frame;
        const RunningEntry* outer;
    };
    class EntryScope;

    void init();
    int frameFor(const std::string& label) const;
    void showFrame(int frame);
    // Stops early when a handler of the child events moves the clip to a newer entry.
    void updateTimelineChildren(unsigned entry);
    int insertIndexFor(int depth) const;
    const Managed* managedEntryOf(const DisplayObject* child) const;
    void runPendingScript();
    static void runQueuedScripts();

    std::shared_ptr<const Timeline> timeline_;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool scriptPending_ = false;  // entered the current frame, which had no script then
    bool scriptQueued_ = false;   // a script added for the current frame waits for the tick
    unsigned entrySerial_ = 0;
    std::map<int, Delegate<>> scripts_;
    std::vector<Managed> managed_;
    const RunningEntry* running_ = nullptr;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
