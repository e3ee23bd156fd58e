#pragma once
#include "tonvex/AbstractObject.h"

namespace tonvex {

// A mine cart: a board object that blocks the cell it stands in.
class Tractor : public AbstractObject {
public:
    using AbstractObject::AbstractObject;
};

using TractorPtr = std::shared_ptr<Tractor>;

}  // namespace tonvex
