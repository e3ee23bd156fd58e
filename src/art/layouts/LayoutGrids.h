#pragma once
#include <optional>
#include <string_view>

namespace art {

// The layout grid files of this folder ("CavernStage2.txt"), compiled into the program; nothing
// for a name that is not one of them.
std::optional<std::string_view> layoutGridFile(std::string_view name);

}  // namespace art
