/*
 * Sends debug lines to the installed sink or to stderr, and turns an exception escaping a callback
 * into such a line. One mutex guards the sink slot for both writers and setSink().
 */
#include "runtime/system/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::mutex& sinkMutex() {
    static constinit std::mutex m;  // never destroyed: other threads may log while the program ends
    return m;
}
Log::Sink& sink() {
    static constinit ServiceSlot<Log::Sink> slot;
    return slot.get();
}
}  // namespace

void Log::write(const std::string& line) {
    Sink s;
    {
        // Only the copy is made under the lock: a sink that logs or calls setSink() itself would
        // otherwise block on this non-recursive mutex.
        std::lock_guard lock(sinkMutex());
        s = sink();
    }
    if (s) {
        s(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

Log::Sink Log::setSink(Sink s) {
    std::lock_guard lock(sinkMutex());
    Sink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

bool guarded(const char* where, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::write(std::string("Error in ") + where + ": " + e.what());
    } catch (...) {
        Log::write(std::string("Error in ") + where + ": unknown exception");
    }
    return false;
}

}  // namespace rt
