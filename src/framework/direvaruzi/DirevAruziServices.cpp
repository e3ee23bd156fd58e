/*
 * Holds the single shared services object, creating a LocalPortalServices on the first request if
 * none was installed.
 */
#include "framework/direvaruzi/DirevAruziServices.h"

#include "framework/direvaruzi/LocalPortalServices.h"
#include "runtime/system/ServiceSlot.h"

namespace direvaruzi {

namespace {
std::shared_ptr<DirevAruziServices>& slot() {
    static constinit rt::ServiceSlot<std::shared_ptr<DirevAruziServices>> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<DirevAruziServices> DirevAruziServices::getInstance() {
    if (!slot()) slot() = std::make_shared<LocalPortalServices>();
    return slot();
}

// Callers that kept the earlier pointer go on using the old object. Installing null makes the next
// getInstance() create a new local one.
void DirevAruziServices::install(std::shared_ptr<DirevAruziServices> services) {
    slot() = std::move(services);
}

}  // namespace direvaruzi
