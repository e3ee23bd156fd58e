/*
 * Holds the one table that the lookups and templates in the header share through table().
 */
#include "runtime/system/ClassRegistry.h"

#include "runtime/system/ServiceSlot.h"

namespace rt {

ClassRegistry::Table& ClassRegistry::table() {
    static constinit ServiceSlot<std::map<std::string, std::any>> slot;
    return slot.get();
}

}  // namespace rt
