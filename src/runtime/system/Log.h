#pragma once
#include <functional>
#include <string>

namespace rt {

// The debug output. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    static void write(const std::string& line);
    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink setSink(Sink sink);
};

// Runs `fn`; an exception escaping it is written to the log with `where` and swallowed, so the
// loop can go on with the next event. Returns false when it caught one.
bool guarded(const char* where, const std::function<void()>& fn);

}  // namespace rt
