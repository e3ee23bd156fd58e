#pragma once

// Members of the start-up framework that the game's packages do not use.
namespace framework_internal {

// The framework's own version; every framework class carries it, nothing reads it.
inline constexpr const char* VERSION = "v2.03.201111032007";

}  // namespace framework_internal
