#pragma once
#include "framework/Template/IDestroyable.h"
#include "runtime/display/Sprite.h"

namespace framework {

// Art shown only on the "dorrin" portal type; decided once, when made.
class Dorrin : public rt::Sprite, public IDestroyable {
public:
    Dorrin();
    void destroy() override {}
};

}  // namespace framework
