/*
 * Chooses which tracker the game gets: the installed factory's product, or a LogFileTracker when
 * no factory is set.
 */
#include "framework/analytics/AnalyticsTracker.h"

#include "framework/analytics/LogFileTracker.h"
#include "runtime/system/ServiceSlot.h"

namespace analytics {

namespace {
AnalyticsTracker::Factory& factory() {
    static constinit rt::ServiceSlot<AnalyticsTracker::Factory> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<AnalyticsTracker> AnalyticsTracker::create(const Setup& setup) {
    if (factory()) return factory()(setup);
    return std::make_shared<LogFileTracker>(setup.trackingId);
}

// An empty factory brings the log-file default back; trackers already made are unaffected.
void AnalyticsTracker::setFactory(Factory f) {
    factory() = std::move(f);
}

}  // namespace analytics
