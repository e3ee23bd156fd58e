#include "runtime/net/LocalConnection.h"

namespace rt {

namespace {
std::string& overrideDomain() {
    static std::string d;
    return d;
}
}  // namespace

std::string LocalConnection::domain() {
    return overrideDomain().empty() ? "localhost" : overrideDomain();
}

void LocalConnection::setDomain(const std::string& domain) {
    overrideDomain() = domain;
}

}  // namespace rt
