#pragma once
#include <memory>
#include <vector>

#include "quillet/utils/QuilletUtilsVersion.h"
#include "runtime/system/Object.h"

namespace rt {
class DisplayObject;
class Event;
}  // namespace rt

namespace quillet {

class AbstractEffect;

// Runs the effects pushed to it, one step each per frame of the shared pump, in the order they
// were pushed; it hears the pump only while it runs one.
class EffectManager : public rt::Object {
public:
    static constexpr const char* VERSION = quillet_utils_internal::VERSION;

    // Takes the next id and enters the effect; returns the id.
    unsigned push(const std::shared_ptr<AbstractEffect>& effect);
    // The next id `push` will give.
    unsigned nextId() const { return IdCount; }
    // Prepares a new effect on `mc`: from the last pushed to the first, the first merging effect
    // on that object is the partner (returned, left running) when `merge`; every other effect on
    // it met before is taken out without being released.
    std::shared_ptr<AbstractEffect> findPartner(const rt::DisplayObject* mc, bool merge);

    void del(unsigned id);
    void delByMc(const rt::DisplayObject* mc);
    void delAll();
    void pauseAll();
    void reStartAll();
    // Takes the effect out, without releasing it.
    void remove(const AbstractEffect* effect);
    void destroy();
    std::size_t count() const { return effects_.size(); }

private:
    void onFrame(rt::Event& event);
    void listen(bool on);

    std::vector<std::shared_ptr<AbstractEffect>> effects_;
    unsigned IdCount = 0;
    bool listening_ = false;
    bool paused_ = false;
    std::ptrdiff_t walk_ = 0;
    bool walking_ = false;
};

}  // namespace quillet
