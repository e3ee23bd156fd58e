/*
 * Refuses every request for a menu by throwing, never returning null.
 */
#include "runtime/ui/ContextMenu.h"

#include <stdexcept>

namespace rt {

std::shared_ptr<ContextMenu> ContextMenu::create() {
    throw std::runtime_error("Context menus are not supported by this runtime.");
}

}  // namespace rt
