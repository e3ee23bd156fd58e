/*
 * Decides whether a log line with a given printed tag is held back: a stored bool answers for
 * every tag, a stored list by exact match.
 */
#include "quillet/utils/debug/HideConsole.h"

#include <algorithm>

namespace quillet {

HideConsoleSetting HideConsole;

bool HideConsoleSetting::hides(const std::string& printedTag) const {
    if (const bool* all = std::get_if<bool>(&value_)) return *all;
    const auto& tags = std::get<std::vector<std::string>>(value_);
    return std::find(tags.begin(), tags.end(), printedTag) != tags.end();
}

}  // namespace quillet
