/*
 * Defines the event that components send to the manager at four points of their life, naming the
 * sender and its type.
 */
#pragma once
#include <memory>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/system/WeakRef.h"

namespace framework {

class AbstractBindingDisplay;

// A life-cycle announcement of a localized display component.
class BindingDisplayEvent : public rt::Event {
public:
    // Sent from the component's constructor, before it is on the stage.
    static constexpr const char* BINDING_DISPLAY_INIT = "BINDING_DISPLAY_INIT";
    static constexpr const char* BINDING_DISPLAY_ADDED_TO_STAGE = "BINDING_DISPLAY_ADDED_TO_STAGE";
    // Sent on removal, before delEvent runs.
    static constexpr const char* BINDING_DISPLAY_REMOVE_TO_STAGE =
        "BINDING_DISPLAY_REMOVE_TO_STAGE";
    // Sent at the end of the release, when the removal listener is off.
    static constexpr const char* BINDING_DISPLAY_DEL_EVENT = "BINDING_DISPLAY_DEL_EVENT";

    BindingDisplayEvent(std::string type, AbstractBindingDisplay* bindingDisplay,
                        std::string displayType, bool bubbles = false, bool cancelable = false);

    // The component that sent it; null once it has gone or after destroy.
    AbstractBindingDisplay* bindingDisplay() const { return bindingDisplay_.get(); }
    // Held by value, so it can be read after the sender has gone.
    const std::string& displayType() const { return displayType_; }
    void destroy() { bindingDisplay_.reset(); }

    std::shared_ptr<rt::Event> clone() const override;

private:
    rt::WeakRef<AbstractBindingDisplay> bindingDisplay_;
    std::string displayType_;
};

}  // namespace framework
