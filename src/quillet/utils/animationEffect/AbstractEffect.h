#pragma once
#include <memory>

#include "quillet/utils/QuilletUtilsVersion.h"
#include "runtime/system/Object.h"

namespace rt {
class DisplayObject;
}

namespace quillet {

class EffectManager;

// The base of the frame-driven display tweens: what every effect keeps (its object, its id,
// its frame count) and the pause, restart and timed end that the manager drives.
class AbstractEffect : public rt::Object {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;

    ~AbstractEffect() override = default;

    // Releases the effect: drops its display object.
    virtual void destroy();
    // One frame of the effect (nothing in the base).
    virtual void step() {}
    // Announces the end (nothing in the base).
    virtual void dispatchEvent() {}
    // True when the effect has reached its end.
    virtual bool checkFinish() { return true; }

    void initAbSet(unsigned id, std::shared_ptr<rt::DisplayObject> mc, unsigned frames, bool merge);
    const std::shared_ptr<rt::DisplayObject>& mc() const { return mc_; }
    unsigned id() const { return id_; }
    bool isMerge() const { return merge_; }
    bool running() const { return running_; }
    void reStart();
    void pause();
    // The end of a move whose frame timer has run out.
    void delMeByFrameTimer();
    void setOwner(EffectManager* owner) { owner_ = owner; }

protected:
    // Only the concrete effects can be made.
    AbstractEffect() = default;

    bool running_ = false;
    unsigned id_ = 0;
    unsigned frames_ = 0;
    unsigned framesDone_ = 0;
    unsigned timerId_ = 0;
    std::shared_ptr<rt::DisplayObject> mc_;
    bool merge_ = false;
    EffectManager* owner_ = nullptr;
};

}  // namespace quillet
