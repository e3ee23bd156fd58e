#include "runtime/system/ServiceSlot.h"

#include <cstdlib>
#include <mutex>
#include <type_traits>

namespace rt {

namespace {
// Neither is ever destroyed, so slots work at any point of exit.
constinit std::mutex listMutex;
constinit ServiceSlotBase* newest = nullptr;
static_assert(std::is_trivially_destructible_v<std::mutex>);
static_assert(std::is_trivially_destructible_v<ServiceSlot<int>>);
}  // namespace

void ServiceSlotBase::enlist() {
    ServiceSlots::enlist(*this);
}

void ServiceSlots::enlist(ServiceSlotBase& slot) {
    bool first = false;
    {
        std::lock_guard lock(listMutex);
        if (slot.enlisted_) return;
        slot.enlisted_ = true;
        slot.next_ = newest;
        first = newest == nullptr;
        newest = &slot;
    }
    // Registered at the first slot's first use: the values then go at exit after every
    // program-wide object made later, which may still have used them in its destructor.
    if (first) std::atexit(&ServiceSlots::resetAll);
}

void ServiceSlots::resetAll() {
    ServiceSlotBase* slot = nullptr;
    {
        std::lock_guard lock(listMutex);
        slot = newest;
    }
    // Slots first used during the walk join the front of the list and are left alone.
    for (; slot; slot = slot->next_) slot->drop_(*slot);
}

}  // namespace rt
