/*
 * Keeps one event hub, built on first use and shared by everything that sends or follows language
 * changes.
 */
#include "framework/localization/display/Dispatcher.h"

#include <memory>

namespace framework {

rt::EventDispatcher& Dispatcher::dispatcher() {
    static const auto hub = std::make_shared<rt::EventDispatcher>();
    return *hub;
}

void Dispatcher::langChanged() {
    dispatcher().dispatchEvent(LANGUAGE_CHANGED);
}

}  // namespace framework
