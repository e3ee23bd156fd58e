#pragma once
#include <array>

#include "framework/localization/DomainData.h"

namespace framework::korvan {

// The earlier generation's home hosts: today's first three (it predates the sandbox host).
struct DomainData {
    static constexpr std::array<const char*, 3> allowedDomain = {
        framework::DomainData::allowedDomain[0], framework::DomainData::allowedDomain[1],
        framework::DomainData::allowedDomain[2]};
};

}  // namespace framework::korvan
