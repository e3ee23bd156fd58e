/*
 * Makes the one dispatcher on first use and returns that same object afterwards.
 */
#include "framework/localization/display/BindingDisplayManager.h"

#include <memory>

namespace framework {

BindingDisplayManager& BindingDisplayManager::Instance() {
    static const auto instance = std::make_shared<BindingDisplayManager>();
    return *instance;
}

}  // namespace framework
