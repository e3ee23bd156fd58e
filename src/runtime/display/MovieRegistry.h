#pragma once
#include <functional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Movies that a Loader can "load" by their path: the program registers its own root clip under
// the path its host requests, and the load makes it in-process.
class MovieRegistry {
public:
    using Factory = std::function<DisplayObjectPtr()>;

    static void registerMovie(const std::string& path, Factory factory);
    static void unregisterMovie(const std::string& path);
    // The factory for `path`, or an empty one.
    static Factory find(const std::string& path);
};

}  // namespace rt
