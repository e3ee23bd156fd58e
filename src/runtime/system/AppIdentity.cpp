#include "runtime/system/AppIdentity.h"

#include <utility>

namespace rt {

namespace {
AppIdentity& slot() {
    static AppIdentity identity;
    return identity;
}
}  // namespace

const AppIdentity& AppIdentity::current() {
    return slot();
}

void AppIdentity::set(AppIdentity identity) {
    slot() = std::move(identity);
}

}  // namespace rt
