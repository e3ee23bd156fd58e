#pragma once
#include <functional>

#include "runtime/system/Delegate.h"
#include "runtime/system/MainLoop.h"

namespace rt {

// One-shot real-time delays on the main loop, cancellable by their id. A delegate-bound delay
// does nothing when its object has gone, so an owner need not outlive it.
MainLoop::TimerId setTimeout(double ms, Delegate<> callback);
MainLoop::TimerId setTimeout(double ms, std::function<void()> callback);
// Cancels a pending delay; an id that has run or was cancelled is ignored.
void clearTimeout(MainLoop::TimerId id);

}  // namespace rt
