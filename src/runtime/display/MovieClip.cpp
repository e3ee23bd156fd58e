#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/system/WeakRef.h"

namespace rt {

namespace {

// Every live clip in order of creation; the tick walks it to advance detached clips too.
struct LiveClip {
    WeakRef<MovieClip> clip;
    std::uint64_t serial;
};
std::vector<LiveClip>& liveClips() {
    static constinit ServiceSlot<std::vector<LiveClip>> slot;
    return slot.get();
}
std::uint64_t nextSerial = 0;
int advancing = 0;  // nesting of advanceClips (a script that runs a tick itself)

void pruneDeadClips() {
    auto& clips = liveClips();
    clips.erase(
        std::remove_if(clips.begin(), clips.end(), [](const LiveClip& c) { return !c.clip; }),
        clips.end());
}

// Clips made while no tick runs (frame rate 0, a paused host) would pile up dead entries, so
// creation also prunes once the list has doubled since the last prune: amortised O(1).
void registerClip(MovieClip* clip) {
    static std::size_t pruneAt = 64;
    auto& clips = liveClips();
    if (advancing == 0 && clips.size() >= pruneAt) {
        pruneDeadClips();
        pruneAt = std::max<std::size_t>(64, 2 * clips.size());
    }
    clips.push_back(LiveClip{clip, nextSerial++});
}

// Clips given a script for the frame they already stand on; it runs at the next tick.
std::vector<WeakRef<MovieClip>>& queuedScripts() {
    static constinit ServiceSlot<std::vector<WeakRef<MovieClip>>> slot;
    return slot.get();
}

// Position, scale and rotation from a placement matrix (no skew in the art).
void applyMatrix(DisplayObject& o, const Matrix& m) {
    o.setX(m.tx);
    o.setY(m.ty);
    double det = m.a * m.d - m.b * m.c;
    double sx = std::hypot(m.a, m.b);
    double sy = std::hypot(m.c, m.d);
    if (det < 0) sy = -sy;
    o.setScaleX(sx);
    o.setScaleY(sy);
    o.setRotation(m.b == 0 && m.a >= 0 ? 0 : std::atan2(m.b, m.a) * 180.0 / M_PI);
}

}  // namespace

MovieClip::MovieClip() : timeline_(std::make_shared<const Timeline>()) {
    init();
}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : timeline_(timeline ? std::move(timeline) : std::make_shared<const Timeline>()) {
    init();
}

MovieClip::MovieClip(Timeline timeline)
    : timeline_(std::make_shared<const Timeline>(std::move(timeline))) {
    init();
}

MovieClip::~MovieClip() = default;

void MovieClip::init() {
    registerClip(this);
    showFrame(1);
}

int MovieClip::frameFor(const std::string& label) const {
    auto f = timeline_->frameOfLabel(label);
    if (!f) throw std::runtime_error("frame label not found: " + label);
    return *f;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    showFrame(std::clamp(frame, 1, totalFrames()));
}
void MovieClip::gotoAndStop(const std::string& label) {
    gotoAndStop(frameFor(label));
}
void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    showFrame(std::clamp(frame, 1, totalFrames()));
}
void MovieClip::gotoAndPlay(const std::string& label) {
    gotoAndPlay(frameFor(label));
}

void MovieClip::nextFrame() {
    playing_ = false;
    if (currentFrame_ < totalFrames()) showFrame(currentFrame_ + 1);
}

void MovieClip::prevFrame() {
    playing_ = false;
    if (currentFrame_ > 1) showFrame(currentFrame_ - 1);
}

void MovieClip::addFrameScript(int frame, Delegate<> script) {
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = std::move(script);
    if (frame == currentFrame_ && scriptPending_ && !scriptQueued_) {
        scriptQueued_ = true;
        queuedScripts().emplace_back(this);
    }
}

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
    addFrameScript(frame, script ? Delegate<>::fromFunction(std::move(script)) : Delegate<>());
}

// Marks a frame's actions and script as running for the length of a scope.
class MovieClip::EntryScope {
public:
    EntryScope(MovieClip& clip, int frame) : clip_(clip), me_{frame, clip.running_} {
        clip.running_ = &me_;
    }
    ~EntryScope() { clip_.running_ = me_.outer; }
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;

private:
    MovieClip& clip_;
    RunningEntry me_;
};

void MovieClip::showFrame(int frame) {
    auto hold = strongRef();
    unsigned entry = ++entrySerial_;
    currentFrame_ = frame;
    scriptPending_ = false;
    updateTimelineChildren(entry);
    // A nested goto from a handler, an action or a script takes over: nothing more of this
    // entry runs.
    if (entrySerial_ != entry) return;
    // Back on a frame whose actions or script are still running further up the stack: shown,
    // but not run again, so a script may send its clip to its own frame without recursing.
    for (const RunningEntry* r = running_; r; r = r->outer)
        if (r->frame == frame) return;
    EntryScope running(*this, frame);
    for (const auto& action : timeline_->actions(frame)) {
        action.run(*this);
        if (entrySerial_ != entry) return;
    }
    auto it = scripts_.find(frame);
    if (it == scripts_.end()) {
        scriptPending_ = true;
        return;
    }
    Delegate<> script = it->second;  // the script may replace or clear itself
    script();
}

void MovieClip::runPendingScript() {
    if (!scriptPending_) return;
    auto it = scripts_.find(currentFrame_);
    if (it == scripts_.end()) return;
    scriptPending_ = false;
    EntryScope running(*this, currentFrame_);
    Delegate<> script = it->second;
    script();
}

const MovieClip::Managed* MovieClip::managedEntryOf(const DisplayObject* child) const {
    for (const Managed& m : managed_)
        if (!m.released && m.object.lock().get() == child) return &m;
    return nullptr;
}

// Timeline children sit in depth order; a new one goes above the managed children of lower or
// equal depth and below those of greater depth. Children added by code keep their places.
int MovieClip::insertIndexFor(int depth) const {
    int index = 0;
    for (int i = 0; i < numChildren(); ++i) {
        const Managed* m = managedEntryOf(getChildAt(i).get());
        if (!m) continue;
        if (m->depth > depth) return i;
        index = i + 1;
    }
    return index;
}

void MovieClip::updateTimelineChildren(unsigned entry) {
    const auto& wanted = timeline_->placements(currentFrame_);
    auto matches = [](const Managed& m, const Timeline::Placement& p) {
        return m.depth == p.depth && m.name == p.name && m.symbol == p.symbol;
    };

    // Children whose placement ended leave; the ones code took away are forgotten.
    std::vector<DisplayObjectPtr> leaving;
    for (auto it = managed_.begin(); it != managed_.end();) {
        bool stays = std::any_of(wanted.begin(), wanted.end(),
                                 [&](const Timeline::Placement& p) { return matches(*it, p); });
        if (stays) {
            ++it;
            continue;
        }
        auto obj = it->object.lock();
        if (obj && !it->released && obj->parent() == this) leaving.push_back(std::move(obj));
        it = managed_.erase(it);
    }
    for (const auto& obj : leaving)
        if (obj->parent() == this) removeChild(obj.get());
    // Removing and adding send events; a handler that has moved this clip on ends this update.
    if (entrySerial_ != entry) return;

    for (const Timeline::Placement& p : wanted) {
        auto found = std::find_if(managed_.begin(), managed_.end(),
                                  [&](const Managed& m) { return matches(m, p); });
        if (found != managed_.end()) {
            // The same key twice on one frame is an art slip: the first placement wins.
            if (found->stamp == entrySerial_) continue;
            found->stamp = entrySerial_;
            if (found->released) continue;
            auto obj = found->object.lock();
            if (!obj || obj->parent() != this) {
                found->released = true;
                continue;
            }
            // Only what the art changes from frame to frame is applied, so code may move a
            // timeline child that the art keeps still.
            if (!(found->matrix == p.matrix)) applyMatrix(*obj, p.matrix);
            if (!(found->colorTransform == p.colorTransform))
                obj->setColorTransform(p.colorTransform);
            found->matrix = p.matrix;
            found->colorTransform = p.colorTransform;
            continue;
        }
        DisplayObjectPtr obj = p.symbol.create();
        obj->setName(p.name);
        applyMatrix(*obj, p.matrix);
        obj->setColorTransform(p.colorTransform);
        int index = insertIndexFor(p.depth);
        managed_.push_back(Managed{p.name, p.symbol, p.depth, obj, p.matrix, p.colorTransform,
                                   false, entrySerial_});
        addChildAt(obj, std::min(index, numChildren()));
        if (entrySerial_ != entry) return;
    }
}

std::uint64_t MovieClip::creationMark() {
    return nextSerial;
}

// Runs the scripts queued for the frame their clips stand on; scripts queued while this runs
// wait for the next call.
void MovieClip::runQueuedScripts() {
    std::vector<WeakRef<MovieClip>> queued;
    queued.swap(queuedScripts());
    for (const auto& ref : queued) {
        MovieClip* clip = ref.get();
        if (!clip) continue;
        clip->scriptQueued_ = false;
        auto hold = ref.hold();
        guarded("frame script", [clip] { clip->runPendingScript(); });
    }
}

std::size_t MovieClip::trackedClipCount() {
    return liveClips().size();
}

void MovieClip::advanceClips(std::uint64_t mark) {
    auto& clips = liveClips();
    if (advancing == 0) pruneDeadClips();
    ++advancing;
    struct Done {
        ~Done() { --advancing; }
    } done;
    // A script added since the last tick for the frame a clip stands on runs before that clip
    // moves off the frame (it may stop it there).
    runQueuedScripts();
    // Walked by index: clips made during the walk are appended with later serials and wait for
    // the next tick; nothing else removes entries while the walk runs.
    for (std::size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].serial >= mark) break;  // made during this tick
        MovieClip* clip = clips[i].clip.get();
        if (!clip || !clip->playing_ || clip->totalFrames() <= 1) continue;
        auto hold = clip->strongRef();
        guarded("frame script", [clip] {
            int next = clip->currentFrame_ >= clip->totalFrames() ? 1 : clip->currentFrame_ + 1;
            clip->showFrame(next);
        });
    }
    // Scripts added during this tick (by clips made in it, or for frames just entered).
    runQueuedScripts();
}

}  // namespace rt
