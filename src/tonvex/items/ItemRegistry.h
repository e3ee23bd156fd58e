#pragma once

namespace tonvex {

// Registers every item class of the game in rt::ClassRegistry under its class name, so a drop
// table entry, a knock-out drop or a random item can be made from its name. A class already
// registered under a name keeps it, so every call puts back only what is missing.
class ItemRegistry {
public:
    static void registerAll();

    ItemRegistry() = delete;
};

}  // namespace tonvex
