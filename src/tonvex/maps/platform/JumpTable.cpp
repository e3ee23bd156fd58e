/*
 * Draws a directional tile through a PixelClip when the art has the expected nesting, otherwise
 * from the clip itself. The direction picks both frame and rotation when setMc runs, so changing
 * it later leaves the drawn picture alone.
 */
#include "tonvex/maps/platform/JumpTable.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/utils/Direction.h"
#include "tonvex/utils/PixelClip.h"
#include "tonvex/utils/SafeAttach.h"

namespace tonvex {

JumpTable::JumpTable(const std::shared_ptr<Game>& run, std::string direction)
    : AbstractPlatForm(run), direction_(std::move(direction)) {}

std::shared_ptr<JumpTable> JumpTable::create(const std::shared_ptr<Game>& run, int x, int y,
                                             const std::string& direction) {
    auto tile = std::make_shared<JumpTable>(run, direction);
    tile->init(x, y);
    return tile;
}

int JumpTable::artNum() const {
    if (direction_ == Direction::LEFT) return 36;
    if (direction_ == Direction::UP) return 37;
    if (direction_ == Direction::DOWN) return 39;
    // Right, and any unknown direction, falls through to here.
    return 38;
}

int JumpTable::rotation() const {
    if (direction_ == Direction::LEFT) return 180;
    if (direction_ == Direction::UP) return 270;
    if (direction_ == Direction::DOWN) return 90;
    return 0;
}

void JumpTable::setMc() {
    auto art = SafeAttach::clip(DEFAULT_ART);
    art->gotoAndStop(artNum());
    // The animation, one level down, into the bitmap cache; the vector art goes.
    auto holder = art->numChildren() > 0
                      ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art->getChildAt(0))
                      : nullptr;
    if (holder && holder->numChildren() > 0 && container()) {
        // On this path showArt is skipped, so the clip is neither passed to mc nor added to the
        // holder; the name, such as "JumpTable36", differs by frame.
        pixelClip_ =
            std::make_shared<PixelClip>(container(), *holder->getChildAt(0),
                                        "JumpTable" + std::to_string(artNum()), rotation());
        return;
    }
    showArt(art);
}

void JumpTable::dispose() {
    // Moving the pointer out leaves the field null, so a second call does not remove the clip
    // twice.
    if (auto clip = std::move(pixelClip_)) clip->removeSelf();
    AbstractPlatForm::dispose();
}

}  // namespace tonvex
