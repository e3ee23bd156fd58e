#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class Bitmap;
}

namespace quillet {

// One shared frame pump: an off-display bitmap hears the runtime's frame event, only while the
// pump itself has frame listeners, and hands each event through the forwarding function to
// them. Frame timers and effects all run from it.
class VudiveEnterFrame : public rt::Object {
public:
    using Forward = std::function<void(rt::Event&)>;

    static std::shared_ptr<VudiveEnterFrame> instance();

    void addEventListener(const std::string& type, const rt::Listener& listener);
    void removeEventListener(const std::string& type, const rt::Listener& listener);
    // Replaces what is done with each frame event; the default hands it to the listeners.
    void controlFunction(Forward forward) { forward_ = std::move(forward); }
    // Calls the listeners of `event`'s type present now, in the order they were added.
    void dispatchEvent(rt::Event& event);
    bool hearing() const { return hearing_; }
    // Stops hearing, drops the function and the bitmap and clears the singleton.
    void destroy();

    VudiveEnterFrame();

private:
    struct Entry {
        std::string type;
        rt::Listener listener;
    };
    void onFrame(rt::Event& event);
    void updateHearing();

    std::shared_ptr<rt::Bitmap> bitmap_;
    Forward forward_;
    std::vector<Entry> listeners_;
    bool hearing_ = false;
};

}  // namespace quillet
