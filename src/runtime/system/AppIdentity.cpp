/*
 * Keeps the one AppIdentity that set() replaces whole; current() returns a reference to it, not a
 * copy, so later changes show through.
 */
#include "runtime/system/AppIdentity.h"

#include <utility>

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
AppIdentity& slot() {
    static constinit ServiceSlot<AppIdentity> slot;
    return slot.get();
}
}  // namespace

const AppIdentity& AppIdentity::current() {
    return slot();
}

void AppIdentity::set(AppIdentity identity) {
    slot() = std::move(identity);
}

}  // namespace rt
