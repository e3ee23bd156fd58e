#pragma once
#include <array>

namespace framework {

// The four home hosts, in order: the publisher's game-file host, the developer's test host,
// the publisher's development host and its sandbox host. Settings of the build.
struct DomainData {
    static constexpr std::array<const char*, 4> allowedDomain = {
        "files.publisher.invalid", "test.developer.invalid", "dev.publisher.invalid",
        "sandbox.publisher.invalid"};
};

}  // namespace framework
