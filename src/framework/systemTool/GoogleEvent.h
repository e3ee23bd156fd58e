#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "runtime/system/Object.h"

namespace rt {
class DisplayObject;
class SharedObject;
}  // namespace rt

namespace analytics {
class AnalyticsTracker;
}

namespace framework {

// The analytics event sender: each event name goes to the tracker at most once while the
// program runs (and never again once stored), under the cut game name as category.
class GoogleEvent : public rt::Object, public IDestroyable {
    class Guard {
        friend class GoogleEvent;
        Guard() = default;
    };

public:
    static constexpr const char* STORE_NAME = "googleEvent";
    // The tracker's account id: a setting (TONVEX_TRACKING_ID in the environment, else the
    // build's value), given to the tracker only and never logged.
    static std::string trackingId();

    explicit GoogleEvent(Guard) {}

    static std::shared_ptr<GoogleEvent> instance();

    // Once: makes the tracker on `display` and reads the stored names. Throws
    // std::invalid_argument when `display` is off the stage.
    void init(const std::string& cutGameName, rt::DisplayObject* display, bool visualDebug);
    void gaTrackEvent(const std::string& name, bool allowRepeat = false, bool runOnly = true);

    const std::vector<std::string>& sentEvents() const { return list_; }

    void destroy() override;

private:
    // The program-wide instance, torn down with the other services at exit.
    static std::shared_ptr<GoogleEvent>& slot();
    std::string category_;
    std::vector<std::string> list_;
    std::shared_ptr<rt::SharedObject> store_;
    std::shared_ptr<analytics::AnalyticsTracker> tracker_;
};

}  // namespace framework
