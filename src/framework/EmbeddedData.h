#pragma once
#include <optional>
#include <string_view>

// Files from the source tree's data/ folder, compiled into the program.
// Returns the bytes of the file with that name, or nothing when no such file was embedded.
std::optional<std::string_view> embeddedFile(std::string_view name);
