#pragma once
#include "framework/Template/IDestroyable.h"
#include "runtime/events/EventDispatcher.h"

namespace framework {

// Where every localized component announces its life cycle; it lives for the whole run.
class BindingDisplayManager : public rt::EventDispatcher, public IDestroyable {
public:
    static BindingDisplayManager& Instance();
    void destroy() override {}
};

}  // namespace framework
