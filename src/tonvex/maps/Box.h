#pragma once
#include "tonvex/AbstractObject.h"

namespace tonvex {

// The block of one cell: fixed wall, breakable box (isExist true), centre block or hidden
// blocker. Every kind blocks movement and the path search while it stands.
class Box : public AbstractObject {
public:
    using AbstractObject::AbstractObject;
};

using BoxPtr = std::shared_ptr<Box>;

}  // namespace tonvex
