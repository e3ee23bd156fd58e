#pragma once
#include <string>
#include <variant>
#include <vector>

namespace quillet {

// The log's tag filter: false prints every line, true prints none, a list of texts hides the
// lines whose printed tag equals an entry.
class HideConsoleSetting {
public:
    HideConsoleSetting& operator=(bool hideAll) {
        value_ = hideAll;
        return *this;
    }
    HideConsoleSetting& operator=(std::vector<std::string> hiddenTags) {
        value_ = std::move(hiddenTags);
        return *this;
    }
    bool hides(const std::string& printedTag) const;

private:
    std::variant<bool, std::vector<std::string>> value_ = false;
};

// The global filter; false at start.
extern HideConsoleSetting HideConsole;

}  // namespace quillet
