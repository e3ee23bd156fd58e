/*
 * Stores the setup and the events in memory, in the order they were told, so that a test can read
 * them back.
 */
#pragma once
#include <vector>

#include "framework/analytics/AnalyticsTracker.h"

namespace analytics {

// A tracker that keeps the events it is told, for tests.
class RecordingTracker : public AnalyticsTracker {
public:
    struct Event {
        std::string category, action, label;
        double value;
        // Compares all four members, the value exactly and without tolerance; an event whose value
        // is NaN equals nothing, not even itself.
        bool operator==(const Event&) const = default;
    };

    explicit RecordingTracker(Setup setup = {}) : setup_(std::move(setup)) {}

    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, double value) override {
        events_.push_back({category, action, label, value});
    }

    const std::vector<Event>& events() const { return events_; }
    const Setup& setup() const { return setup_; }

private:
    Setup setup_;
    std::vector<Event> events_;
};

}  // namespace analytics
