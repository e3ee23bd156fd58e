#pragma once

namespace art {

// Registers every art symbol of the game in rt::Library under its linkage name. Each family of
// art adds its registration here. Safe to call more than once; each call registers them
// again, so a library that was reset gets them back.
void registerSymbols();

}  // namespace art
