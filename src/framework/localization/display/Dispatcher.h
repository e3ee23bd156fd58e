#pragma once
#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace framework {

// The hub of "languageChanged": the country chooser sends it, the text clips and the context
// menu follow it. Listeners are delegates, so one whose object has gone is skipped; the
// components still take theirs off when they leave the stage.
class Dispatcher : public IDestroyable {
public:
    static constexpr const char* LANGUAGE_CHANGED = "languageChanged";

    static rt::EventDispatcher& dispatcher();
    static void langChanged();

    void destroy() override {}
};

}  // namespace framework
