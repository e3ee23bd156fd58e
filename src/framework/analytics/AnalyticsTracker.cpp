#include "framework/analytics/AnalyticsTracker.h"

#include "framework/analytics/LogFileTracker.h"

namespace analytics {

namespace {
AnalyticsTracker::Factory& factory() {
    static AnalyticsTracker::Factory f;
    return f;
}
}  // namespace

std::shared_ptr<AnalyticsTracker> AnalyticsTracker::create(const Setup& setup) {
    if (factory()) return factory()(setup);
    return std::make_shared<LogFileTracker>(setup.trackingId);
}

void AnalyticsTracker::setFactory(Factory f) {
    factory() = std::move(f);
}

}  // namespace analytics
