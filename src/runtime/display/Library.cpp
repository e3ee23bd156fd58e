/*
 * Keeps one process-wide map from symbol names to factories and builds display objects by calling
 * them. Registration, lookup and the snapshot and restore pair all work on the table that
 * symbols() returns.
 */
#include "runtime/display/Library.h"

#include <map>

#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {
Library::Table& symbols() {
    static constinit ServiceSlot<Library::Table> slot;
    return slot.get();
}
}  // namespace

void Library::registerSymbol(const std::string& name, Factory factory) {
    symbols()[name] = std::move(factory);
}

bool Library::has(const std::string& name) {
    return symbols().count(name) > 0;
}

DisplayObjectPtr Library::create(const std::string& name) {
    auto it = symbols().find(name);
    // A name registered with an empty factory is treated as unknown here.
    if (it == symbols().end() || !it->second) throw std::runtime_error("symbol not found: " + name);
    Factory f = it->second;  // a factory may register further symbols while it runs
    DisplayObjectPtr made = f();
    if (!made) throw std::runtime_error("symbol made nothing: " + name);
    return made;
}

std::vector<std::string> Library::names() {
    std::vector<std::string> out;
    for (const auto& [name, f] : symbols()) out.push_back(name);
    return out;
}

void Library::unregisterSymbol(const std::string& name) {
    symbols().erase(name);
}

Library::Table Library::snapshot() {
    // Returned by value, so later registrations leave the copy unchanged.
    return symbols();
}

void Library::restore(Table table) {
    symbols() = std::move(table);
}

}  // namespace rt
