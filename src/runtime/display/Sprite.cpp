/*
 * Dragging is handed to the stage, which tracks one dragged sprite at a time.
 */
#include "runtime/display/Sprite.h"

#include "runtime/display/Stage.h"

namespace rt {

void Sprite::startDrag(bool lockCenter) {
    if (Stage* s = stage()) s->beginDrag(this, lockCenter);
}

void Sprite::stopDrag() {
    if (Stage* s = stage()) s->endDrag(this);
}

}  // namespace rt
