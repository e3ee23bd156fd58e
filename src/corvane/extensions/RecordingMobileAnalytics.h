#pragma once
#include <string>
#include <vector>

#include "corvane/extensions/MobileAnalyticsExtension.h"

namespace corvane {

// Mobile analytics for tests and the desktop: it only records that it was started.
class RecordingMobileAnalytics : public MobileAnalyticsExtension {
public:
    void initCore() override { calls_.push_back("core"); }
    void initAnalytics() override { calls_.push_back("analytics"); }
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
};

}  // namespace corvane
