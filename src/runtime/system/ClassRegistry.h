#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/system/Object.h"

namespace rt {

// Code classes by qualified name ("pkg.sub.ClassName"), made with the constructor arguments
// their factory takes. A lookup of an unknown name gives null, so callers can report it.
class ClassRegistry {
public:
    template <class... Args>
    using Factory = std::function<std::shared_ptr<Object>(Args...)>;

    template <class... Args>
    static void registerClass(const std::string& name,
                              std::type_identity_t<Factory<Args...>> factory) {
        table()[name] = std::move(factory);
    }
    static bool has(const std::string& name) { return table().count(name) > 0; }
    // Forgets a class (tests take out what they planted).
    static void unregisterClass(const std::string& name) { table().erase(name); }

    // A new instance, or null when no class has this name. A class registered with other
    // constructor arguments throws.
    template <class... Args>
    static std::shared_ptr<Object> create(const std::string& name, Args... args) {
        auto it = table().find(name);
        if (it == table().end()) return nullptr;
        auto* f = std::any_cast<Factory<Args...>>(&it->second);
        if (!f) throw std::runtime_error("class " + name + " takes other constructor arguments");
        Factory<Args...> call = *f;
        return call(std::forward<Args>(args)...);
    }
    // As create, cast to T; null when missing or not a T.
    template <class T, class... Args>
    static std::shared_ptr<T> createAs(const std::string& name, Args... args) {
        return std::dynamic_pointer_cast<T>(create<Args...>(name, std::forward<Args>(args)...));
    }

    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& [n, f] : table()) out.push_back(n);
        return out;
    }

    // The whole table, and putting one back: tests undo what they registered.
    using Table = std::map<std::string, std::any>;
    static Table snapshot() { return table(); }
    static void restore(Table saved) { table() = std::move(saved); }

private:
    static Table& table();
};

}  // namespace rt
