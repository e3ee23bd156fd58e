/*
 * Puts a set of unlock clips on a parent sprite and shows the ones for a given list of clothes.
 * The constructor rewinds and hides the whole set before it shows the listed clips, so visibility
 * depends on the list alone, and the clips wait on frame 1 until startPlay() runs them. destroy()
 * detaches the art.
 */
#include "tonvex/ui/UnlockAnimaPanel.h"

#include "quillet/utils/Attach.h"
#include "runtime/display/MovieClip.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

UnlockAnimaPanel::UnlockAnimaPanel(const std::shared_ptr<rt::Sprite>& parent,
                                   std::vector<int> clothes,
                                   std::shared_ptr<SoundManger> soundManager)
    : art_(quillet::Attach::getSprite("Art_unlockAnimas")),
      clothes_(std::move(clothes)),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {
    art_->setMouseEnabled(false);
    art_->setMouseChildren(false);
    if (parent) parent->addChild(art_);
    for (int k = 1; k <= data::Cookie::CLOTHES; ++k) {
        if (auto clip = anima(k)) {
            clip->gotoAndStop(1);
            clip->setVisible(false);
        }
    }
    // A number for which the art has no clip gives null in anima() and is skipped.
    for (int k : clothes_) {
        if (auto clip = anima(k)) clip->setVisible(true);
    }
}

UnlockAnimaPanel::~UnlockAnimaPanel() = default;

std::shared_ptr<rt::MovieClip> UnlockAnimaPanel::anima(int cloth) const {
    if (!art_) return nullptr;
    return std::dynamic_pointer_cast<rt::MovieClip>(
        art_->getChildByName("unlockAnima" + std::to_string(cloth)));
}

double UnlockAnimaPanel::x() const {
    return art_ ? art_->x() : 0;
}
void UnlockAnimaPanel::x(double v) {
    if (art_) art_->setX(v);
}
double UnlockAnimaPanel::y() const {
    return art_ ? art_->y() : 0;
}
void UnlockAnimaPanel::y(double v) {
    if (art_) art_->setY(v);
}

void UnlockAnimaPanel::startPlay() {
    // Hidden clips run too; visibility was settled in the constructor.
    for (int k = 1; k <= data::Cookie::CLOTHES; ++k) {
        if (auto clip = anima(k)) clip->play();
    }
    soundManager_->creatSound("unlockclothes");
}

void UnlockAnimaPanel::destroy() {
    // art_ itself is kept, so a second call finds no parent and removes nothing.
    if (art_ && art_->parent()) art_->parent()->removeChild(art_.get());
    clothes_.clear();
}

}  // namespace tonvex
