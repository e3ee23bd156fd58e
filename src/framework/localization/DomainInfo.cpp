/*
 * Compares the movie's own host with the home hosts on first use and keeps the answer in one slot
 * until destroy empties it.
 */
#include "framework/localization/DomainInfo.h"

#include <memory>

#include "framework/localization/DomainData.h"
#include "runtime/net/LocalConnection.h"

namespace framework {

namespace {
std::unique_ptr<DomainInfo>& slot() {
    static std::unique_ptr<DomainInfo> s;
    return s;
}
}  // namespace

const DomainInfo& DomainInfo::Instance() {
    if (!slot()) {
        auto info = std::make_unique<DomainInfo>();
        info->domain_ = rt::LocalConnection::domain();
        for (const char* home : DomainData::allowedDomain) {
            info->allowed_ = info->allowed_ || info->domain_ == home;
        }
        // Stored only when complete, so an exception on the way leaves the slot empty.
        slot() = std::move(info);
    }
    return *slot();
}

void DomainInfo::destroy() {
    slot().reset();
}

}  // namespace framework
