/*
 * Lets a player dress a robot by clicking icons. make() arms a frame action on the robot clip, and
 * that action calls build(), which finds the robot's body, creates the art and wires the icons.
 * After that a click or changeCloth() sets cloth_, moves the body to the matching frame and tracks
 * the marked icon in selected_. An icon's current frame is its state: the handlers read it to tell
 * free, chosen and locked apart. destroy() undoes whichever of these steps have happened.
 */
#include "tonvex/ui/avatar/ClothesPanel.h"

#include <stdexcept>
#include <string>

#include "quillet/utils/Attach.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

namespace {

// Replaces the first occurrence only; a text without `what` comes back unchanged.
std::string replaced(std::string text, const std::string& what, const std::string& by) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), by);
    return text;
}

}  // namespace

std::shared_ptr<ClothesPanel> ClothesPanel::make(std::shared_ptr<rt::Sprite> parent, int robot,
                                                 std::shared_ptr<rt::MovieClip> robotClip,
                                                 std::shared_ptr<SoundManger> soundManager) {
    auto panel = std::make_shared<ClothesPanel>(Key{}, std::move(parent), robot,
                                                std::move(robotClip), std::move(soundManager));
    panel->arm();
    return panel;
}

ClothesPanel::ClothesPanel(Key, std::shared_ptr<rt::Sprite> parent, int robot,
                           std::shared_ptr<rt::MovieClip> robotClip,
                           std::shared_ptr<SoundManger> soundManager)
    : parent_(std::move(parent)),
      robot_(robot),
      robotClip_(std::move(robotClip)),
      soundManager_(std::move(soundManager)) {
    if (!robotClip_) throw std::runtime_error("ClothesPanel: no robot clip to dress");
    // Robots run from 0 to ROBOTS - 1. The number picks the clip frame, the child name and the art
    // symbol, so a wrong one is stopped here.
    if (robot_ < 0 || robot_ >= data::Cookie::ROBOTS) {
        throw std::runtime_error("ClothesPanel: no robot " + std::to_string(robot_));
    }
}

ClothesPanel::~ClothesPanel() = default;

void ClothesPanel::arm() {
    // Set before the action is added, because the action clears it and may run during the calls
    // below. The action goes on before the clip moves, so the arrival on the frame is caught:
    // robot 2 waits on frame 3.
    armed_ = true;
    robotClip_->addFrameScript(robot_ + 1, this, &ClothesPanel::onRobotFrame);
    robotClip_->gotoAndStop(robot_ + 1);
}

void ClothesPanel::onRobotFrame() {
    // One time only: the clip may come back to this frame for another panel.
    armed_ = false;
    robotClip_->addFrameScript(robot_ + 1, std::function<void()>{});
    if (released_) return;
    build();
}

// Needs the clip to stand on the robot's frame already, as the child "robot<n>" is looked up among
// what it shows now. Static, so a robot can be dressed without a panel.
std::shared_ptr<rt::MovieClip> ClothesPanel::bodyOf(const rt::MovieClip& robotClip, int robot) {
    auto shown = std::dynamic_pointer_cast<rt::MovieClip>(
        robotClip.getChildByName("robot" + std::to_string(robot)));
    return shown ? std::dynamic_pointer_cast<rt::MovieClip>(shown->getChildByName("bodyMc"))
                 : nullptr;
}

void ClothesPanel::build() {
    const std::string robotName = "robot" + std::to_string(robot_);
    robotChild_ = std::dynamic_pointer_cast<rt::MovieClip>(robotClip_->getChildByName(robotName));
    if (!robotChild_) throw std::runtime_error("robot clip lacks " + robotName);
    body_ = std::dynamic_pointer_cast<rt::MovieClip>(robotChild_->getChildByName("bodyMc"));
    if (!body_) throw std::runtime_error(robotName + " lacks bodyMc");

    art_ = quillet::Attach::getSprite("Art_clothPanel" + std::to_string(robot_));
    // Positions given before the art existed were kept in x_ and y_ and take effect here.
    art_->setX(x_);
    art_->setY(y_);
    if (parent_) parent_->addChild(art_);
    for (int k = 1; k <= CLOTHES; ++k) {
        auto icon = std::dynamic_pointer_cast<rt::MovieClip>(
            art_->getChildByName("icon" + std::to_string(k)));
        if (!icon) throw std::runtime_error("Art_clothPanel lacks icon" + std::to_string(k));
        icon->setButtonMode(true);
        icon->setMouseChildren(false);
        // The saved unlock state or the cheat constant is enough to free an icon. This is read
        // once per build, so a later unlock shows in the next panel.
        const bool free = data::Cookie::instance().isAvatarEnable(robot_, k) ||
                          TonvexConst::CHEAT_UNLOCK_ALL_CLOTHES;
        icon->gotoAndStop(free ? FREE : LOCKED);
        // The info panel and its text are optional, unlike the icon itself, which throws when
        // missing.
        if (auto info = std::dynamic_pointer_cast<rt::Sprite>(icon->getChildByName("infoPanel"))) {
            info->setMouseEnabled(false);
            info->setMouseChildren(false);
            auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
                info->getChildByName("infoText"));
            auto field = holder && holder->numChildren() > 0
                             ? std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0))
                             : nullptr;
            if (field) {
                // Icons count from 1 and the scores from 0: icon 3 reads entry 2.
                const auto score = TonvexConst::UNLOCK_SCORE[static_cast<std::size_t>(k - 1)];
                field->setText(replaced(field->text(), "[x]", std::to_string(score)));
                // Measured after the score is in, since its digits change the length. A text 40
                // wide gives a field of 45 and a background of 60.
                field->setWidth(field->textWidth() + 5);
                if (auto bg = info->getChildByName("bg")) bg->setWidth(field->width() + 15);
            }
        }
        icons_[static_cast<std::size_t>(k - 1)] = icon;
    }
    listen(true);
    // A new panel starts from the base look; a stored cloth is put on afterwards through
    // changeCloth().
    cloth_ = 0;
    body_->gotoAndStop(1);
}

// Adding and removing share one loop so that the two sets of listeners stay matched. Icons are
// null when the panel is destroyed before it was built, hence the check.
void ClothesPanel::listen(bool on) {
    for (const auto& icon : icons_) {
        if (!icon) continue;
        if (on) {
            icon->addEventListener(rt::MouseEvent::ROLL_OVER, this, &ClothesPanel::onIconOver);
            icon->addEventListener(rt::MouseEvent::ROLL_OUT, this, &ClothesPanel::onIconOut);
            icon->addEventListener(rt::MouseEvent::CLICK, this, &ClothesPanel::onIconClick);
        } else {
            icon->removeEventListener(rt::MouseEvent::ROLL_OVER, this, &ClothesPanel::onIconOver);
            icon->removeEventListener(rt::MouseEvent::ROLL_OUT, this, &ClothesPanel::onIconOut);
            icon->removeEventListener(rt::MouseEvent::CLICK, this, &ClothesPanel::onIconClick);
        }
    }
}

std::shared_ptr<rt::MovieClip> ClothesPanel::icon(int cloth) const {
    if (cloth < 1 || cloth > CLOTHES) return nullptr;
    return icons_[static_cast<std::size_t>(cloth - 1)];
}

// Compares addresses, so it gives 0 for a clip that is not one of this panel's icons.
int ClothesPanel::clothOf(const rt::MovieClip& icon) const {
    for (int k = 1; k <= CLOTHES; ++k) {
        if (icons_[static_cast<std::size_t>(k - 1)].get() == &icon) return k;
    }
    return 0;
}

void ClothesPanel::onIconOver(rt::Event& event) {
    auto* icon = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!icon) return;
    const int f = icon->currentFrame();
    // Each resting frame is followed by its hover frame, so 1, 3 and 5 go to 2, 4 and 6. A frame
    // that is already a hover frame stays, and onIconOut() takes the same step back.
    if (f == FREE || f == CHOSEN || f == LOCKED) icon->gotoAndStop(f + 1);
    soundManager_->menuTouch();
}

void ClothesPanel::onIconOut(rt::Event& event) {
    auto* icon = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!icon) return;
    const int f = icon->currentFrame();
    if (f == FREE_OVER || f == CHOSEN_OVER || f == LOCKED_OVER) icon->gotoAndStop(f - 1);
}

void ClothesPanel::onIconClick(rt::Event& event) {
    auto* clicked = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    // body_ is null before the build and after destroy(). When it is set, robotChild_ is set too,
    // which the replay further down relies on.
    if (!clicked || !body_) return;
    const int f = clicked->currentFrame();
    if (f == LOCKED || f == LOCKED_OVER) return;
    // The clicked icon is left out here because its own frame is set below. With cloth 2 worn, a
    // click on icon 4 puts icon 2 on frame 1, icon 4 on frame 4 and the body on frame 5.
    if (selected_ && selected_.get() != clicked) selected_->gotoAndStop(FREE);
    // A click on the chosen icon takes the cloth off again: cloth_ becomes 0 and the body goes to
    // frame 1. The icon gets a hover frame in both branches because the pointer is still on it.
    if (f == CHOSEN || f == CHOSEN_OVER) {
        cloth_ = 0;
        clicked->gotoAndStop(FREE_OVER);
    } else {
        cloth_ = clothOf(*clicked);
        clicked->gotoAndStop(CHOSEN_OVER);
    }
    selected_ = icon(clothOf(*clicked));
    showCloth();
    // Restarts the robot's own animation from its first frame, now in the new cloth.
    robotChild_->gotoAndPlay(1);
    soundManager_->menuPress();
}

void ClothesPanel::showCloth() {
    if (body_) body_->gotoAndStop(cloth_ + 1);
}

void ClothesPanel::changeCloth(int cloth) {
    cloth_ = cloth;
    showCloth();
    // The old mark goes first, so passing the cloth already worn ends with its icon chosen, and
    // passing 0 ends with no icon marked.
    if (selected_) selected_->gotoAndStop(FREE);
    selected_.reset();
    if (cloth != 0) {
        selected_ = icon(cloth);
        if (selected_) selected_->gotoAndStop(CHOSEN);
    }
}

double ClothesPanel::x() const {
    return x_;
}

void ClothesPanel::x(double v) {
    x_ = v;
    if (art_) art_->setX(v);
}

double ClothesPanel::y() const {
    return y_;
}

void ClothesPanel::y(double v) {
    y_ = v;
    if (art_) art_->setY(v);
}

void ClothesPanel::destroy() {
    if (released_) return;
    released_ = true;
    // Still armed means the robot's frame has not come yet, so the action is taken off. Once it
    // has run the frame is left alone, since another panel on the same clip may have put its own
    // action there.
    if (armed_ && robotClip_) {
        robotClip_->addFrameScript(robot_ + 1, std::function<void()>{});
        armed_ = false;
    }
    // Needs icons_ still filled, so it runs before the array is emptied.
    listen(false);
    if (art_ && art_->parent()) art_->parent()->removeChild(art_.get());
    art_.reset();
    icons_ = {};
    selected_.reset();
    robotChild_.reset();
    body_.reset();
    robotClip_.reset();
    parent_.reset();
}

}  // namespace tonvex
