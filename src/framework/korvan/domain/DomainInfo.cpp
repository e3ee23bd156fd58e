/*
 * Works out the movie's host facts in the constructor and shares them through one object, made at
 * the first instance() call and kept until destroy().
 */
#include "framework/korvan/domain/DomainInfo.h"

#include <memory>

#include "framework/korvan/domain/DomainData.h"
#include "runtime/net/LocalConnection.h"

namespace framework::korvan {

DomainInfo::DomainInfo() : domain_(rt::LocalConnection::domain()) {
    for (const char* home : DomainData::allowedDomain) allowed_ = allowed_ || domain_ == home;
    domainAb_ = shortHost(domain_);
}

namespace {
std::unique_ptr<DomainInfo>& slot() {
    static std::unique_ptr<DomainInfo> s;
    return s;
}
}  // namespace

const DomainInfo& DomainInfo::instance() {
    if (!slot()) slot() = std::make_unique<DomainInfo>();
    return *slot();
}

// Ends the object's life, so a reference taken from instance() must not be used after this call.
void DomainInfo::destroy() {
    slot().reset();
}

std::string DomainInfo::shortHost(const std::string& host) {
    if (host == "localhost") return "offline_play";
    const auto last = host.rfind('.');
    if (last == std::string::npos || last == 0) return host;
    // The check above keeps last - 1 from wrapping below zero. "a.b.test" gives "b.test"; "b.test"
    // has no earlier dot and comes back whole.
    const auto before = host.rfind('.', last - 1);
    return before == std::string::npos ? host : host.substr(before + 1);
}

}  // namespace framework::korvan
