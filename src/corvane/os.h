#pragma once

namespace corvane {

// Platform flags, computed once from the runtime's capabilities (refresh() computes them again,
// for tests and for a host told to behave as another platform).
class os {  // NOLINT(readability-identifier-naming): the host's own name for it
public:
    static bool isWindows();
    static bool isOSX();
    static bool isAndroid();
    static bool isIos();
    static bool isMobile() { return isAndroid() || isIos(); }

    static void refresh();
};

}  // namespace corvane
