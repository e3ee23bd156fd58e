#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// The art library: symbols by linkage name. Each create() gives a new, independent instance.
class Library {
public:
    using Factory = std::function<DisplayObjectPtr()>;

    // Registers (or replaces) a symbol.
    static void registerSymbol(const std::string& name, Factory factory);
    static bool has(const std::string& name);
    // Throws std::runtime_error "symbol not found: <name>" for an unknown name.
    static DisplayObjectPtr create(const std::string& name);
    // The symbol as a given kind; throws when it is missing or of another kind.
    template <class T>
    static std::shared_ptr<T> createAs(const std::string& name) {
        auto typed = std::dynamic_pointer_cast<T>(create(name));
        if (!typed) throw std::runtime_error("symbol is of another kind: " + name);
        return typed;
    }
    // Every registered name, sorted.
    static std::vector<std::string> names();
    static void unregisterSymbol(const std::string& name);

    // The whole table, and putting one back: tests undo what they registered.
    using Table = std::map<std::string, Factory, std::less<>>;
    static Table snapshot();
    static void restore(Table table);
};

}  // namespace rt
