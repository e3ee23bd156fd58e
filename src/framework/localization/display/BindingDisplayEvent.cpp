/*
 * Fills an announcement with its sender and type name, and copies it on request.
 */
#include "framework/localization/display/BindingDisplayEvent.h"

#include "framework/localization/display/AbstractBindingDisplay.h"

namespace framework {

BindingDisplayEvent::BindingDisplayEvent(std::string type, AbstractBindingDisplay* bindingDisplay,
                                         std::string displayType, bool bubbles, bool cancelable)
    : rt::Event(std::move(type), bubbles, cancelable),
      bindingDisplay_(bindingDisplay),
      displayType_(std::move(displayType)) {}

// The copy takes the sender as it stands now: null if it has gone, while the type name is still
// passed on.
std::shared_ptr<rt::Event> BindingDisplayEvent::clone() const {
    return std::make_shared<BindingDisplayEvent>(type(), bindingDisplay(), displayType_, bubbles(),
                                                 cancelable());
}

}  // namespace framework
