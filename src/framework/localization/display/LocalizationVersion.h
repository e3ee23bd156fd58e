#pragma once

namespace framework {

// The localization library's version, carried by its display components.
struct LocalizationVersion {
    static constexpr const char* VERSION = "v1.15.201111032004";
};

}  // namespace framework
