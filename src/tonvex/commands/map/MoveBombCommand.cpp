#include "tonvex/commands/map/MoveBombCommand.h"

#include "runtime/display/DisplayObject.h"
#include "tonvex/bombs/Bomb.h"
#include "tonvex/maps/Map.h"

namespace tonvex {

MoveBombCommand::MoveBombCommand(const std::shared_ptr<Bomb>& bomb, int startX, int startY,
                                 int endX, int endY, int frames)
    : bomb_(bomb),
      startX_(startX),
      startY_(startY),
      endX_(endX),
      endY_(endY),
      frames_(frames > 0 ? frames : FADE_FRAMES),
      step_(1.0 / frames_) {}

void MoveBombCommand::setAlpha(double alpha) {
    if (bomb_ && bomb_->mc()) bomb_->mc()->setAlpha(alpha);
}

void MoveBombCommand::execute() {
    auto hold = strongRef();
    if (!bomb_ || bomb_->hasBlasted()) {
        // A bomb that went off is not carried, flames and all, to the other basket.
        setAlpha(1);
        dispose();
        return;
    }
    const double alpha = bomb_->mc() ? bomb_->mc()->alpha() : 1;
    if (n_ < frames_) {
        setAlpha(alpha - step_);
    } else if (n_ == frames_) {
        setAlpha(0);
        auto board = bomb_->map();
        // The end basket keeps a bomb it already holds; this one stays registered where it is.
        if (board && !board->getBomb(endX_, endY_))
            board->moveBomb(startX_, startY_, endX_, endY_, bomb_);
    } else if (n_ < 2 * frames_) {
        setAlpha(alpha + step_);
    } else {
        setAlpha(1);
        dispose();
        return;
    }
    ++n_;
}

void MoveBombCommand::dispose() {
    bomb_.reset();
    AbstractCommand::dispose();
}

}  // namespace tonvex
