#pragma once

namespace quillet_utils_internal {
// Version of the shared utility classes; informational only.
inline constexpr const char* VERSION = "v1.20.201110211527";
}  // namespace quillet_utils_internal
