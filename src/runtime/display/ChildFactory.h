#pragma once
#include <functional>
#include <memory>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

// What a timeline places: a library symbol by name, or a callable that makes the child.
// Two factories are the same symbol when they name the same symbol or are copies of one
// callable factory; a timeline keeps one instance of the same symbol across consecutive frames.
class ChildFactory {
public:
    using Fn = std::function<DisplayObjectPtr()>;

    ChildFactory() = default;
    ChildFactory(std::string symbolName) : symbol_(std::move(symbolName)) {}  // NOLINT
    ChildFactory(const char* symbolName) : symbol_(symbolName) {}             // NOLINT
    explicit ChildFactory(Fn fn) : fn_(std::make_shared<const Fn>(std::move(fn))) {}

    explicit operator bool() const { return fn_ || !symbol_.empty(); }
    const std::string& symbolName() const { return symbol_; }

    // A new instance; throws when the symbol does not exist or the callable gives null.
    DisplayObjectPtr create() const;

    bool operator==(const ChildFactory& o) const {
        return fn_ ? fn_ == o.fn_ : !o.fn_ && symbol_ == o.symbol_;
    }

private:
    std::string symbol_;
    std::shared_ptr<const Fn> fn_;
};

}  // namespace rt
