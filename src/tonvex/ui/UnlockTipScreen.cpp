/*
 * Runs the tip for newly unlocked clothes, with one player selected at a time. open() wires the
 * art and calls selectRobotBtn(), which builds the clothes panel and, on a player's first visit,
 * the unlock clips; a click on the other tab goes through the same method. The clothes panel holds
 * the current choice, and storeCloth() copies it to GameModel before a tab switch and before
 * closing by ok. Both ways of closing meet in release(), which sets released_ so that later calls
 * return early.
 */
#include "tonvex/ui/UnlockTipScreen.h"

#include <stdexcept>

#include "quillet/utils/Attach.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UnlockAnimaPanel.h"
#include "tonvex/ui/avatar/ClothesPanel.h"
#include "tonvex/utils/AwardSender.h"

namespace tonvex {

namespace {

// Finds a required child: a null holder, a missing name and a child of another type all end in the
// same exception, so the members filled through it are non-null once open() has passed.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<rt::Sprite>& holder, const char* name) {
    auto found = holder ? std::dynamic_pointer_cast<T>(holder->getChildByName(name)) : nullptr;
    if (!found) throw std::runtime_error(std::string("UI_UNLOCK_TIP lacks ") + name);
    return found;
}

}  // namespace

std::shared_ptr<UnlockTipScreen> UnlockTipScreen::make(
    std::shared_ptr<rt::Sprite> parent, std::vector<std::shared_ptr<PersonPlayer>> players,
    UnlockClothData data, bool onePlayer, bool onPlayer1,
    std::shared_ptr<SoundManger> soundManager) {
    auto tip =
        std::make_shared<UnlockTipScreen>(Key{}, std::move(parent), std::move(players),
                                          std::move(data), onePlayer, std::move(soundManager));
    // open() registers handlers on this object, so it runs once a shared_ptr owns it and not in
    // the constructor.
    tip->open(onPlayer1);
    return tip;
}

UnlockTipScreen::UnlockTipScreen(Key, std::shared_ptr<rt::Sprite> parent,
                                 std::vector<std::shared_ptr<PersonPlayer>> players,
                                 UnlockClothData data, bool onePlayer,
                                 std::shared_ptr<SoundManger> soundManager)
    : parent_(std::move(parent)),
      players_(std::move(players)),
      data_(std::move(data)),
      onePlayer_(onePlayer),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {}

UnlockTipScreen::~UnlockTipScreen() = default;

void UnlockTipScreen::open(bool onPlayer1) {
    art_ = quillet::Attach::getMovieClip("UI_UNLOCK_TIP");
    if (parent_) parent_->addChild(art_);
    container_ = childOf<rt::Sprite>(art_, "containerMc");
    tab1_ = childOf<rt::MovieClip>(container_, "robotBtn1");
    tab2_ = childOf<rt::MovieClip>(container_, "robotBtn2");
    robotStage_ = childOf<rt::MovieClip>(container_, "robotStage");
    robotMc_ = childOf<rt::MovieClip>(robotStage_, "robotMc");
    okBt_ = childOf<rt::MovieClip>(container_, "okBt");
    scoreText_ = childOf<rt::TextField>(container_, "scoreText");
    for (const auto& tab : {tab1_, tab2_}) {
        tab->stop();
        tab->setButtonMode(true);
        tab->setUseHandCursor(true);
        // With mouseChildren off the pointer sees a tab as one object, so moving across its parts
        // raises no extra over and out events.
        tab->setMouseChildren(false);
    }
    okBt_->stop();
    okBt_->setButtonMode(true);
    okBt_->setMouseChildren(false);
    robotStage_->gotoAndStop(1);
    robotStage_->setMouseEnabled(false);
    robotStage_->setMouseChildren(false);
    scoreText_->setMouseEnabled(false);

    // The action reads animaPanel_ when the last frame comes, so it starts the clips of whichever
    // player is selected by then.
    art_->addFrameScript(art_->totalFrames(), this, &UnlockTipScreen::onLastFrame);
    art_->gotoAndPlay(1);

    okBt_->addEventListener(rt::MouseEvent::CLICK, this, &UnlockTipScreen::onOk);
    okBt_->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &UnlockTipScreen::onOkOver);
    for (const auto& tab : {tab1_, tab2_}) {
        tab->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &UnlockTipScreen::onTabOver);
        tab->addEventListener(rt::MouseEvent::MOUSE_OUT, this, &UnlockTipScreen::onTabOut);
        tab->addEventListener(rt::MouseEvent::CLICK, this, &UnlockTipScreen::onTabClick);
    }

    // A single player gets tab 1 whatever onPlayer1 says.
    selectRobotBtn(onePlayer_ || onPlayer1 ? 1 : 2);
    // Head frames count from 1 and robots from 0: robot 2 is shown on frame 3.
    auto head = [](const std::shared_ptr<rt::MovieClip>& tab, int robot) {
        if (auto h = std::dynamic_pointer_cast<rt::MovieClip>(tab->getChildByName("robotHeadMc")))
            h->gotoAndStop(robot + 1);
    };
    head(tab1_, data_.robot1Id);
    if (onePlayer_) {
        tab2_->setVisible(false);
        tab1_->setX(tab1_->x() + SINGLE_TAB_SHIFT);
    } else {
        head(tab2_, data_.robot2Id);
    }
    if (data::Cookie::instance().checkAllUnlocked()) AwardSender::sendAward5();
}

void UnlockTipScreen::onLastFrame() {
    if (released_ || !art_) return;
    art_->stop();
    if (animaPanel_) animaPanel_->startPlay();
}

// Players count from 1, so player 2 reads players_[1]. A list too short or a null entry shows 0.
void UnlockTipScreen::showTotal(int player) {
    const auto index = static_cast<std::size_t>(player - 1);
    const int total =
        index < players_.size() && players_[index] ? players_[index]->totalPoint() : 0;
    scoreText_->setText(std::to_string(total));
}

// Writes the shown cloth to the player in selected_, which is 0 until the first selection.
void UnlockTipScreen::storeCloth() {
    if (!clothesPanel_ || selected_ == 0) return;
    if (selected_ == 1)
        GameModel::onePClothId(clothesPanel_->clothId());
    else
        GameModel::twoPClothId(clothesPanel_->clothId());
}

void UnlockTipScreen::selectRobotBtn(int player) {
    // The old panel is saved while selected_ still names its player: on a switch from 1 to 2 its
    // cloth goes to player 1. It is destroyed before the next one is made because both work on
    // robotMc_, and with equal robots a late clean-up could take off the new panel's frame action.
    if (clothesPanel_) {
        storeCloth();
        clothesPanel_->destroy();
        clothesPanel_.reset();
    }
    selected_ = player;
    (player == 1 ? tab1_ : tab2_)->gotoAndStop(3);
    (player == 1 ? tab2_ : tab1_)->gotoAndStop(1);
    const int robot = player == 1 ? GameModel::onePRobot() : GameModel::twoPRobot();
    clothesPanel_ = ClothesPanel::make(container_, robot, robotMc_, soundManager_);
    clothesPanel_->x(PANEL_X);
    clothesPanel_->y(PANEL_Y);
    clothesPanel_->changeCloth(player == 1 ? GameModel::onePClothId() : GameModel::twoPClothId());
    if (animaPanel_) {
        animaPanel_->destroy();
        animaPanel_.reset();
    }
    // A reference into data_, so the mark outlives this call. Visiting tabs 1, 2 and 1 gives clips
    // on the first two visits and none on the third.
    bool& used = player == 1 ? data_.isUsed1 : data_.isUsed2;
    if (!used) {
        used = true;
        animaPanel_ = std::make_shared<UnlockAnimaPanel>(
            container_, player == 1 ? data_.unlockedClothes1 : data_.unlockedClothes2,
            soundManager_);
        animaPanel_->x(PANEL_X);
        animaPanel_->y(PANEL_Y);
    }
    showTotal(player);
}

int UnlockTipScreen::playerOf(const rt::Event& event) const {
    // currentTarget is the clip the listener was added to, which is what the tabs are compared
    // with.
    if (event.currentTarget() == tab1_.get()) return 1;
    if (event.currentTarget() == tab2_.get()) return 2;
    return 0;
}

void UnlockTipScreen::onTabOver(rt::Event& event) {
    auto tab = this->tab(playerOf(event));
    // Tab frames are 1 idle, 2 pointer over and 3 selected; a selected tab keeps frame 3 under the
    // pointer.
    if (tab && tab->currentFrame() == 1) tab->gotoAndStop(2);
    soundManager_->menuTouch();
}

void UnlockTipScreen::onTabOut(rt::Event& event) {
    auto tab = this->tab(playerOf(event));
    if (tab && tab->currentFrame() == 2) tab->gotoAndStop(1);
}

void UnlockTipScreen::onTabClick(rt::Event& event) {
    const int player = playerOf(event);
    if (player == 0 || released_) return;
    showTotal(player);
    // Frame 3 means this player is already shown, so the panel and the choice in it stay as they
    // are. After a switch animaPanel_ is either new or null, so clips shown earlier are not
    // started again.
    if (tab(player)->currentFrame() != 3) {
        selectRobotBtn(player);
        if (animaPanel_) animaPanel_->startPlay();
    }
    soundManager_->menuPress();
}

void UnlockTipScreen::onOkOver(rt::Event&) {
    soundManager_->menuTouch();
}

void UnlockTipScreen::onOk(rt::Event&) {
    // release() leaves soundManager_ set, so the press sound can follow the close.
    destory();
    soundManager_->menuPress();
}

void UnlockTipScreen::destory() {
    if (released_) return;
    // Must come before release(), which drops the clothes panel the cloth is read from.
    storeCloth();
    release();
}

void UnlockTipScreen::dropWithParent() {
    release();
}

void UnlockTipScreen::release() {
    if (released_) return;
    // Set first, so a call that comes back here during the clean-up returns at once.
    released_ = true;
    if (clothesPanel_) clothesPanel_->destroy();
    clothesPanel_.reset();
    if (animaPanel_) animaPanel_->destroy();
    animaPanel_.reset();
    if (art_) {
        // totalFrames() gives the same frame as in open(), and the empty function replaces the
        // action there.
        art_->addFrameScript(art_->totalFrames(), std::function<void()>());
        art_->stop();
    }
    if (okBt_) {
        okBt_->removeEventListener(rt::MouseEvent::CLICK, this, &UnlockTipScreen::onOk);
        okBt_->removeEventListener(rt::MouseEvent::MOUSE_OVER, this, &UnlockTipScreen::onOkOver);
    }
    for (const auto& tab : {tab1_, tab2_}) {
        if (!tab) continue;
        tab->removeEventListener(rt::MouseEvent::MOUSE_OVER, this, &UnlockTipScreen::onTabOver);
        tab->removeEventListener(rt::MouseEvent::MOUSE_OUT, this, &UnlockTipScreen::onTabOut);
        tab->removeEventListener(rt::MouseEvent::CLICK, this, &UnlockTipScreen::onTabClick);
    }
    if (art_ && art_->parent()) art_->parent()->removeChild(art_.get());
    parent_.reset();
    // data() reads as default values from here on, while art() and scoreText() still return their
    // objects.
    data_ = {};
}

}  // namespace tonvex
