#pragma once

namespace framework {

// The six portal groups of the country table.
struct PortalType {
    static constexpr const char* PORTAL_TYPE_FAMILY = "family";
    static constexpr const char* PORTAL_TYPE_TWEEN = "tween";
    static constexpr const char* PORTAL_TYPE_GIRL = "girl";
    static constexpr const char* PORTAL_TYPE_TEEN = "teen";
    static constexpr const char* PORTAL_TYPE_PELMO = "pelmo";
    static constexpr const char* PORTAL_TYPE_DORRIN = "dorrin";
};

}  // namespace framework
