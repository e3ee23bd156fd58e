#pragma once
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace analytics {

// An analytics tracker as the game's event sender uses it: made once, then told events.
class AnalyticsTracker {
public:
    // What the sender passes when it makes the tracker.
    struct Setup {
        std::shared_ptr<rt::DisplayObject> display;
        std::string trackingId;
        std::string mode;  // "AS3": self-contained, not through the hosting page
        bool visualDebug = false;
    };
    using Factory = std::function<std::shared_ptr<AnalyticsTracker>(const Setup&)>;

    virtual ~AnalyticsTracker() = default;
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::string& label, double value) = 0;

    // Makes a tracker with the installed factory (by default the log-file tracker).
    static std::shared_ptr<AnalyticsTracker> create(const Setup& setup);
    static void setFactory(Factory factory);
};

}  // namespace analytics
