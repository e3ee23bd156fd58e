#pragma once

namespace art {

// Registers every art symbol of the game in rt::Library under its linkage name. Each family of
// art adds its registration here. Safe to call more than once.
void registerSymbols();

}  // namespace art
