#pragma once
#include "framework/analytics/AnalyticsTracker.h"

namespace analytics {

// Appends each event as one tab-separated line (time, tracking id, category, action, label,
// value) to "analytics.log" in the user's data folder. The file is rotated once it passes
// kMaxBytes, so it cannot grow without bound.
class LogFileTracker : public AnalyticsTracker {
public:
    static constexpr long kMaxBytes = 1 << 20;

    // `file` "" means analytics.log in the data folder.
    explicit LogFileTracker(std::string trackingId, std::string file = "");

    void trackEvent(const std::string& category, const std::string& action,
                    const std::string& label, double value) override;

    const std::string& file() const { return file_; }

private:
    std::string trackingId_;
    std::string file_;
};

}  // namespace analytics
