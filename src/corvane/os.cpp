/*
 * Works out four platform flags from the runtime's capability strings and keeps them in one shared
 * slot, which the queries read and refresh() overwrites in place.
 */
#include "corvane/os.h"

#include <cctype>
#include <string>

#include "runtime/system/Capabilities.h"
#include "runtime/system/ServiceSlot.h"

namespace corvane {

namespace {

struct Flags {
    bool windows = false, osx = false, android = false, ios = false;
};

std::string lower(std::string s) {
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

Flags compute() {
    Flags f;
    const std::string system = lower(rt::Capabilities::os());
    // Matches at position 0 only, so "Windows 10" counts and a name with "windows" further in does
    // not.
    f.windows = system.rfind("windows", 0) == 0;
    f.osx = system.rfind("mac", 0) == 0;
    // Mobile platforms are told by the first three letters of the version string, compared in
    // upper case as they stand.
    const std::string word = rt::Capabilities::version().substr(0, 3);
    f.android = word == "AND";
    f.ios = word == "IOS";
    return f;
}

struct Holder {
    Flags flags = compute();
};

Flags& flags() {
    static constinit rt::ServiceSlot<Holder> slot;
    return slot.get().flags;
}

}  // namespace

bool os::isWindows() {
    return flags().windows;
}
bool os::isOSX() {
    return flags().osx;
}
bool os::isAndroid() {
    return flags().android;
}
bool os::isIos() {
    return flags().ios;
}

void os::refresh() {
    flags() = compute();
}

}  // namespace corvane
