#pragma once
#include "tonvex/AbstractMoveObject.h"

namespace tonvex {

// Base of every bomb and shot.
class AbstractBomb : public AbstractMoveObject {
public:
    using AbstractMoveObject::AbstractMoveObject;
};

}  // namespace tonvex
