/*
 * Sends named analytics events under one category and filters out repeats. init makes the tracker
 * and loads the names stored by earlier runs; gaTrackEvent checks and extends that list before
 * sending. destroy drops the tracker, the names and the shared instance.
 */
#include "framework/systemTool/GoogleEvent.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "framework/analytics/AnalyticsTracker.h"
#include "framework/utils/SharedObjectUtil.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ServiceSlot.h"

namespace framework {

namespace {
constexpr const char* kBuildTrackingId = "TX-0000000-1";
}

std::string GoogleEvent::trackingId() {
    const char* env = std::getenv("TONVEX_TRACKING_ID");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : kBuildTrackingId;
}

std::shared_ptr<GoogleEvent>& GoogleEvent::slot() {
    static constinit rt::ServiceSlot<std::shared_ptr<GoogleEvent>> slot;
    return slot.get();
}

std::shared_ptr<GoogleEvent> GoogleEvent::instance() {
    // Only this class can make a Guard, so make_shared can reach the public constructor while
    // other code cannot.
    if (!slot()) slot() = std::make_shared<GoogleEvent>(Guard{});
    return slot();
}

void GoogleEvent::init(const std::string& cutGameName, rt::DisplayObject* display,
                       bool visualDebug) {
    // The tracker doubles as the mark that init has run; later calls change nothing, not even the
    // category.
    if (tracker_) return;
    category_ = cutGameName;
    analytics::AnalyticsTracker::Setup setup;
    if (display) setup.display = std::dynamic_pointer_cast<rt::DisplayObject>(display->strongRef());
    setup.trackingId = trackingId();
    setup.mode = "AS3";
    setup.visualDebug = visualDebug;
    tracker_ = analytics::AnalyticsTracker::create(setup);
    list_.clear();
    store_ = SharedObjectUtil::getLocal(STORE_NAME);
    if (!display || !display->stage()) {
        throw std::invalid_argument("display need be added in stage");
    }
    // Without a store the names are kept for this run only, which still sends each once.
    if (!store_ || !store_->data().is_object()) return;
    for (const auto& item : store_->data().items()) list_.push_back(item.key());
}

void GoogleEvent::gaTrackEvent(const std::string& name, bool allowRepeat, bool runOnly) {
    // With both flags true the list is neither read nor extended, so the event goes out on each
    // call. Otherwise a known name stops here, and runOnly false also stores a new one for later
    // runs.
    if (!(allowRepeat && runOnly)) {
        if (std::find(list_.begin(), list_.end(), name) != list_.end()) return;
        if (!runOnly && store_ && store_->data().is_object()) {
            store_->data()[name] = 1;
            SharedObjectUtil::save(store_);
        }
        list_.push_back(name);
    }
    // Before init there is no tracker, and nothing is sent.
    if (tracker_) tracker_->trackEvent(category_, name, "per session", 0);
}

void GoogleEvent::destroy() {
    tracker_.reset();
    list_.clear();
    store_.reset();
    // Last, because clearing the slot may free this object.
    if (slot().get() == this) slot().reset();
}

}  // namespace framework
