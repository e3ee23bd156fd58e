/*
 * Models the page bridge as one optional address: with none set, available() is false and call()
 * throws.
 */
#include "runtime/net/ExternalInterface.h"

#include <stdexcept>

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::optional<std::string>& page() {
    static constinit ServiceSlot<std::optional<std::string>> slot;
    return slot.get();
}
}  // namespace

bool ExternalInterface::available() {
    return page().has_value();
}

std::optional<std::string> ExternalInterface::call(const std::string& expression) {
    if (!page())
        throw std::runtime_error("The page-script bridge is not available in this program.");
    // Compared as exact text; nothing is evaluated, so any other spelling gives nullopt, which
    // differs from the exception for a missing page.
    if (expression == "window.location.href.toString") return *page();
    return std::nullopt;
}

void ExternalInterface::setPageAddress(std::optional<std::string> address) {
    page() = std::move(address);
}

}  // namespace rt
