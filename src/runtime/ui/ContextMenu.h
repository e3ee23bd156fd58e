#pragma once
#include <memory>

namespace rt {

// Right-click menus on display objects. This runtime has none: isSupported() is false and
// making one throws, so callers take their "no context menu" path.
class ContextMenu {
public:
    static bool isSupported() { return false; }
    // Always throws std::runtime_error.
    static std::shared_ptr<ContextMenu> create();

private:
    ContextMenu() = default;
};

}  // namespace rt
