#pragma once
#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

// A container without frames.
class Sprite : public DisplayObjectContainer {
public:
    // Hand-cursor flags; kept for the code that sets them (the cursor itself does not change).
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // Makes this sprite follow the pointer (without bounds) until stopDrag(). With `lockCenter`
    // its origin sits on the pointer, otherwise it keeps its offset from it. Does nothing off the
    // stage.
    void startDrag(bool lockCenter = false);
    void stopDrag();

private:
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
