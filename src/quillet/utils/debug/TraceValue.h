#pragma once
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace quillet {

// One argument of the log: its text form, and whether it was text (only text can be a tag).
class TraceValue {
public:
    TraceValue(const char* text) : text_(text ? text : "null"), isText_(text != nullptr) {}
    TraceValue(std::string text) : text_(std::move(text)), isText_(true) {}
    TraceValue(std::string_view text) : text_(text), isText_(true) {}
    TraceValue(bool b) : text_(b ? "true" : "false") {}
    TraceValue(std::nullptr_t) : text_("null") {}
    // Numbers print as the original runtime printed them (5, 0.5, NaN).
    template <class N,
              std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    TraceValue(N n) : text_(numberText(static_cast<double>(n))) {}

    // Objects with a text form (events, for one) print it; they are never a tag.
    template <class T>
    requires requires(const T& t) {
        { t.toString() } -> std::convertible_to<std::string>;
    }
    TraceValue(const T& object) : text_(object.toString()) {}
    template <class T>
    requires requires(const T& t) {
        { t.toString() } -> std::convertible_to<std::string>;
    }
    TraceValue(const std::shared_ptr<T>& object) : text_(object ? object->toString() : "null") {}

    const std::string& text() const { return text_; }
    bool isText() const { return isText_; }

private:
    static std::string numberText(double n);
    std::string text_;
    bool isText_ = false;
};

}  // namespace quillet
