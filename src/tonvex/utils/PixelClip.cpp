/*
 * Plays a list of pictures checked out of PixelList inside a holder sprite. Each change takes two
 * steps: onFrame chooses a picture and invalidates the stage, and onRender then puts it in the
 * bitmap. The holder's listeners point back at this object, so removeSelf() must take them off
 * before it dies.
 */
#include "tonvex/utils/PixelClip.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/Event.h"
#include "tonvex/TonvexConst.h"

namespace tonvex {

PixelClip::PixelClip(const std::shared_ptr<rt::Sprite>& parent, rt::DisplayObject& clip,
                     const std::string& name, int rotation, double scaleX, double scaleY,
                     const std::optional<rt::Matrix>& matrix, int tx, int ty, int xOffset,
                     int yOffset)
    : parent_(parent) {
    list_ = PixelList::instance().checkOut(name, clip, matrix, tx, ty);
    last_ = static_cast<int>(list_->size()) - 1;

    // Shifting the bitmap by half a cell puts the cell's centre on the holder's origin, so
    // rotation and scaling turn about that centre.
    bitmap_ = std::make_shared<rt::Bitmap>();
    bitmap_->setX(-PixelList::CELL / 2.0);
    bitmap_->setY(-PixelList::CELL / 2.0);
    holder_ = std::make_shared<rt::Sprite>();
    holder_->setMouseEnabled(false);
    holder_->setMouseChildren(false);
    holder_->addChild(bitmap_);

    holder_->addEventListener(rt::Event::RENDER, this, &PixelClip::onRender);
    if (parent) parent->addChild(holder_);
    // The centre of the enlarged picture, truncated toward zero, then the offset.
    holder_->setX(static_cast<int>(PixelList::CELL / 2.0 - tx / 2.0) + xOffset);
    holder_->setY(static_cast<int>(PixelList::CELL / 2.0 - ty / 2.0) + yOffset);
    holder_->setRotation(rotation);
    holder_->setScaleX(scaleX);
    holder_->setScaleY(scaleY);
    holder_->addEventListener(rt::Event::ENTER_FRAME, this, &PixelClip::onFrame);
}

PixelClip::~PixelClip() {
    removeSelf();
}

void PixelClip::playBack() {
    // The index already points at the next picture, so that one is still shown before the
    // direction changes.
    step_ = -step_;
}

void PixelClip::onFrame(rt::Event&) {
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    // An empty list has no element to read; pending_ then stays unset and onRender changes
    // nothing.
    if (!list_->empty()) {
        chosen_ = (*list_)[static_cast<std::size_t>(index_)];
        pending_ = true;
    }
    index_ += step_;
    if (index_ >= last_) {
        index_ = 0;
    } else if (index_ <= -1) {
        index_ = last_;
    }
    // One less because this frame counts too: a value of 3 would skip two frames and change on the
    // third.
    countdown_ = FRAMES_PER_PICTURE - 1;
    // The picture changes at the render that this asks for.
    auto stage = TonvexConst::STAGE.lock();
    // The holder's own stage serves only when the shared one is gone.
    if (stage) {
        stage->invalidate();
    } else if (holder_->stage()) {
        holder_->stage()->invalidate();
    }
}

void PixelClip::onRender(rt::Event&) {
    // Another invalidation can also cause a render, so only a newly chosen picture is applied.
    if (!pending_) return;
    bitmap_->setBitmapData(chosen_);
    pending_ = false;
}

void PixelClip::removeSelf() {
    if (!holder_) return;
    holder_->removeEventListener(rt::Event::RENDER, this, &PixelClip::onRender);
    holder_->removeEventListener(rt::Event::ENTER_FRAME, this, &PixelClip::onFrame);
    auto parent = parent_.lock();
    // The holder may have been moved or taken out meanwhile, so it is removed only from the parent
    // it still belongs to.
    if (parent && holder_->parent() == parent.get()) parent->removeChild(holder_.get());
}

}  // namespace tonvex
