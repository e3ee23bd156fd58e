#pragma once
#include "tonvex/AbstractObject.h"

namespace tonvex {

// Base of the floor tiles, which lie in a cell's floor-tile slot: such a cell counts as blocked
// for random item placement but stays empty for walking, bombs and blasts.
class AbstractPlatForm : public AbstractObject {
public:
    using AbstractObject::AbstractObject;
};

using AbstractPlatFormPtr = std::shared_ptr<AbstractPlatForm>;

}  // namespace tonvex
