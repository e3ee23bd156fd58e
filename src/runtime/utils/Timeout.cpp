/*
 * Books one-shot callbacks on the shared main loop and cancels them there by id.
 */
#include "runtime/utils/Timeout.h"

#include <algorithm>
#include <cmath>

namespace rt {

MainLoop::TimerId setTimeout(double ms, Delegate<> callback) {
    // NaN, infinite and negative delays count as 0, so the callback is due at once.
    double delay = std::isfinite(ms) ? std::max(0.0, ms) : 0.0;
    auto& loop = MainLoop::instance();
    return loop.schedule(loop.now() + delay, [cb = std::move(callback)] { cb(); });
}

MainLoop::TimerId setTimeout(double ms, std::function<void()> callback) {
    return setTimeout(ms, Delegate<>::fromFunction(std::move(callback)));
}

void clearTimeout(MainLoop::TimerId id) {
    MainLoop::instance().cancel(id);
}

}  // namespace rt
