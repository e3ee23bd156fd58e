/*
 * Keeps a table from path to factory behind a function-local slot: registering a path again
 * replaces its factory, removing an unknown one does nothing, and a lookup returns a copy, or an
 * empty function.
 */
#include "runtime/display/MovieRegistry.h"

#include <map>

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
std::map<std::string, MovieRegistry::Factory>& movies() {
    static constinit ServiceSlot<std::map<std::string, MovieRegistry::Factory>> slot;
    return slot.get();
}
}  // namespace

void MovieRegistry::registerMovie(const std::string& path, Factory factory) {
    movies()[path] = std::move(factory);
}

void MovieRegistry::unregisterMovie(const std::string& path) {
    movies().erase(path);
}

MovieRegistry::Factory MovieRegistry::find(const std::string& path) {
    auto it = movies().find(path);
    return it == movies().end() ? Factory() : it->second;
}

}  // namespace rt
