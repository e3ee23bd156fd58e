/*
 * Answers with the stored override, or with "localhost" while that is empty, so no separate flag
 * is needed to tell whether one is set.
 */
#include "runtime/net/LocalConnection.h"

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::string& overrideDomain() {
    static constinit ServiceSlot<std::string> slot;
    return slot.get();
}
}  // namespace

std::string LocalConnection::domain() {
    return overrideDomain().empty() ? "localhost" : overrideDomain();
}

void LocalConnection::setDomain(const std::string& domain) {
    overrideDomain() = domain;
}

}  // namespace rt
