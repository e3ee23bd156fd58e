#pragma once
#include <string>
#include <vector>

#include "runtime/system/Log.h"

namespace testsupport {

// Collects the debug output while it lives, then restores the previous sink.
struct LogCapture {
    std::vector<std::string> lines;
    rt::Log::Sink previous;
    LogCapture() {
        previous = rt::Log::setSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { rt::Log::setSink(previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
};

}  // namespace testsupport
