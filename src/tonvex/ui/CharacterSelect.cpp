/*
 * Lets one or two players pick their robots and clothes before a game. Three values must stay in
 * step: robots_ holds each player's choice, editing_ the player whose stand is active, and panel_
 * the clothes panel built for a robot. Clicking an icon gives that robot to the edited player, and
 * clicking a stand changes who is edited; both rebuild the panel. Icon and stand frames double as
 * state, and the handlers read them to tell whether a click counts. Starting writes the choices to
 * the game model, fills the remaining places at random, sends the start event and releases the
 * screen.
 */
#include "tonvex/ui/CharacterSelect.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Random.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/GameSave.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/ui/avatar/ClothesPanel.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

namespace {

constexpr double kPanelX = 240;
constexpr double kPanelY = 250;

// Takes a robot out of the pool at random, each equally likely.
int drawFrom(std::vector<int>& pool) {
    // With 4 robots left and a random value of 0.6, 2.4 is floored to index 2. The line below
    // catches an index equal to the size. The pool must not be empty, as size() - 1 would then
    // wrap round.
    auto i = static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(pool.size())));
    if (i >= pool.size()) i = pool.size() - 1;
    const int robot = pool[i];
    // The drawn robot leaves the pool, so successive draws cannot give the same robot twice.
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    return robot;
}

void take(std::vector<int>& pool, int robot) {
    std::erase(pool, robot);
}

}  // namespace

CharacterSelect::CharacterSelect(const Key& key, std::shared_ptr<rt::Sprite> root,
                                 std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

CharacterSelect::~CharacterSelect() = default;

void CharacterSelect::registerClass() {
    registerScreen<CharacterSelect, std::shared_ptr<SoundManger>>(UIManager::CHARACTER_SELECT);
}

std::shared_ptr<rt::MovieClip> CharacterSelect::child(const char* name) const {
    return childClip(*_mc, name);
}

void CharacterSelect::init() {
    setMc("UI_SELECTCHARACTER");
}

void CharacterSelect::initView() {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i] = child(("robotIcon" + std::to_string(i)).c_str());
        icons_[i]->gotoAndStop(ICON_NORMAL);
        icons_[i]->setButtonMode(true);
        icons_[i]->setMouseChildren(false);
    }
    for (std::size_t i = 0; i < stands_.size(); ++i) {
        stands_[i] = child(("robotStage" + std::to_string(i + 1)).c_str());
        stands_[i]->gotoAndStop(STAND_NORMAL);
        stands_[i]->setButtonMode(true);
        stands_[i]->setMouseChildren(false);
        // Checked while the screen is being made, because the clothes panel and clothOn both
        // depend on this clip later.
        if (!std::dynamic_pointer_cast<rt::MovieClip>(stands_[i]->getChildByName("robotMc"))) {
            throw std::runtime_error("UI_SELECTCHARACTER: a stand lacks robotMc");
        }
    }
    tagP2_ = _mc->getChildByName("tagP2");
    startBtn_ = child("startBtn");
    backBtn_ = child("backBtn");
    setAvatarBt_ = child("setAvatarBt");
    for (const auto& button : {startBtn_, backBtn_, setAvatarBt_}) {
        simpleButtons.push_back(mySimpleButton::make(button));
    }
}

void CharacterSelect::listen(bool on) {
    using rt::MouseEvent;
    // A local shorthand that fixes the on flag and the listening object, so adding and removing go
    // through the same list and cannot drift apart.
    auto bind = [&](const std::shared_ptr<rt::MovieClip>& clip, const char* type, auto method) {
        AbstractUI::bind(on, clip, type, this, method);
    };
    for (const auto& icon : icons_) {
        bind(icon, MouseEvent::ROLL_OVER, &CharacterSelect::onIconOver);
        bind(icon, MouseEvent::ROLL_OUT, &CharacterSelect::onIconOut);
        bind(icon, MouseEvent::CLICK, &CharacterSelect::onIconClick);
    }
    for (const auto& stand : stands_) {
        bind(stand, MouseEvent::ROLL_OVER, &CharacterSelect::onStandOver);
        bind(stand, MouseEvent::ROLL_OUT, &CharacterSelect::onStandOut);
        bind(stand, MouseEvent::CLICK, &CharacterSelect::onStandClick);
    }
    bind(startBtn_, MouseEvent::MOUSE_DOWN, &CharacterSelect::startFunc);
    bind(backBtn_, MouseEvent::MOUSE_DOWN, &CharacterSelect::onBack);
    bind(setAvatarBt_, MouseEvent::MOUSE_DOWN, &CharacterSelect::initSetAvatarScreen);
    for (const auto& button : {startBtn_, backBtn_, setAvatarBt_}) {
        bind(button, MouseEvent::MOUSE_OVER, &CharacterSelect::onButtonOver);
    }
}

void CharacterSelect::initListener() {
    listen(true);
}

void CharacterSelect::delListener() {
    // The set-avatar screen's close listener goes with that screen (closeSetAvatar).
    listen(false);
}

void CharacterSelect::initData() {
    const bool two = GameModel::playerCount() == 2;
    // Player 2 is set up first because each selection rebuilds the panel: the last one built is
    // then player 1's, matching the stand made current at the end. Players start on robots 0 and
    // 1, which keeps their choices distinct.
    if (two) selectRobotIcon(1, 1);
    selectRobotIcon(0, 0);
    stands_[1]->setVisible(two);
    if (tagP2_) tagP2_->setVisible(two);
    setCurStage(0);
}

void CharacterSelect::destroy() {
    if (released()) return;
    // The close listener sits on _root, which outlives this screen's art, so it has to be removed
    // here; the base destroy does not know of it.
    closeSetAvatar();
    // The panel was made on _mc and is released before the base lets go of that clip.
    if (panel_) panel_->destroy();
    panel_.reset();
    AbstractUI::destroy();
}

// --- robots and stands

std::shared_ptr<rt::MovieClip> CharacterSelect::robotMcOf(int player) const {
    const auto& stand = stands_[static_cast<std::size_t>(player)];
    return stand ? std::dynamic_pointer_cast<rt::MovieClip>(stand->getChildByName("robotMc"))
                 : nullptr;
}

// Reads the cloth from the robot's picture rather than from a stored value: body frame 1 is cloth
// 0, frame 4 is cloth 3. It gives 0 when the player has no robot or the body is not found.
int CharacterSelect::clothOn(int player) const {
    const int robot = robots_[static_cast<std::size_t>(player)];
    auto robotMc = robotMcOf(player);
    if (robot < 0 || !robotMc) return 0;
    auto body = ClothesPanel::bodyOf(*robotMc, robot);
    return body ? body->currentFrame() - 1 : 0;
}

void CharacterSelect::rebuildPanel(int player) {
    // Only one panel exists at a time, so the old one is released before its successor is made on
    // the same art.
    if (panel_) panel_->destroy();
    panel_ = ClothesPanel::make(_mc, robots_[static_cast<std::size_t>(player)], robotMcOf(player),
                                soundManager_);
    panel_->x(kPanelX);
    panel_->y(kPanelY);
}

void CharacterSelect::selectRobotIcon(int robot, int player) {
    // This also turns away the -1 that iconIndex returns for an unknown target.
    if (robot < 0 || robot >= static_cast<int>(icons_.size())) return;
    // A robot already held by either player is refused, so the two players never share one and
    // choosing one's own again does not rebuild the panel.
    if (robot == robots_[0] || robot == robots_[1]) return;
    int& mine = robots_[static_cast<std::size_t>(player)];
    // The player's former icon goes back to normal, which makes that robot free to pick again; a
    // negative value means there was none.
    if (mine >= 0) icons_[static_cast<std::size_t>(mine)]->gotoAndStop(ICON_NORMAL);
    icons_[static_cast<std::size_t>(robot)]->gotoAndStop(player == 0 ? ICON_ONE : ICON_TWO);
    mine = robot;
    rebuildPanel(player);
}

void CharacterSelect::setCurStage(int player) {
    editing_ = player;
    for (std::size_t i = 0; i < stands_.size(); ++i) {
        // Every stand is set, not just the new one, so exactly one is left on the edited frame.
        stands_[i]->gotoAndStop(static_cast<int>(i) == player ? STAND_EDITED : STAND_NORMAL);
    }
}

int CharacterSelect::iconIndex(const rt::EventDispatcher* target) const {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        if (icons_[i].get() == target) return static_cast<int>(i);
    }
    return -1;
}

void CharacterSelect::onIconOver(rt::Event& event) {
    auto* icon = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    // Frames from ICON_ONE up mark a robot as taken. Such an icon ignores hover and clicks; a
    // hover frame would wipe out the mark that shows whose it is.
    if (!icon || icon->currentFrame() >= ICON_ONE) return;
    icon->gotoAndStop(ICON_OVER);
    soundManager_->menuTouch();
}

void CharacterSelect::onIconOut(rt::Event& event) {
    auto* icon = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!icon || icon->currentFrame() >= ICON_ONE) return;
    icon->gotoAndStop(ICON_NORMAL);
}

void CharacterSelect::onIconClick(rt::Event& event) {
    auto* icon = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!icon || icon->currentFrame() >= ICON_ONE) return;
    selectRobotIcon(iconIndex(icon), editing_);
    soundManager_->menuPress();
}

void CharacterSelect::onStandOver(rt::Event& event) {
    auto* stand = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    // The edited stand keeps its frame under the pointer, since that frame is what marks it as
    // current.
    if (!stand || stand->currentFrame() == STAND_EDITED) return;
    soundManager_->menuTouch();
    stand->gotoAndStop(STAND_OVER);
}

void CharacterSelect::onStandOut(rt::Event& event) {
    auto* stand = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!stand || stand->currentFrame() == STAND_EDITED) return;
    stand->gotoAndStop(STAND_NORMAL);
}

void CharacterSelect::onStandClick(rt::Event& event) {
    auto* stand = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (!stand || stand->currentFrame() == STAND_EDITED) return;
    soundManager_->menuPress();
    // Only the two stands carry this listener, so anything other than the first belongs to player
    // 2.
    const int player = stand == stands_[0].get() ? 0 : 1;
    setCurStage(player);
    // The panel is rebuilt for this stand's robot; the cloth it shows is put back.
    const int cloth = clothOn(player);
    rebuildPanel(player);
    panel_->changeCloth(cloth);
}

// --- buttons

void CharacterSelect::onButtonOver(rt::Event&) {
    soundManager_->menuTouch();
}

void CharacterSelect::startFunc(rt::Event&) {
    const int one = robots_[0];
    GameModel::onePRobot(one);
    GameModel::onePClothId(robot1ClothId());
    // The pool holds the robots nobody has chosen. If player 1 has robot 2 and player 2 has robot
    // 0, both are taken out before places three and four are drawn, so all four robots differ.
    std::vector<int> pool;
    for (int r = 0; r < static_cast<int>(icons_.size()); ++r) {
        if (r != one) pool.push_back(r);
    }
    if (GameModel::playerCount() == 2) {
        GameModel::towPRobot(robots_[1]);
        GameModel::twoPClothId(robot2ClothId());
        take(pool, robots_[1]);
    } else {
        // With one player the second place is drawn too, and this removes it from the pool for the
        // two draws below.
        GameModel::towPRobot(drawFrom(pool));
    }
    GameModel::threePRobot(drawFrom(pool));
    GameModel::fourPRobot(drawFrom(pool));
    // Depends on player 1's robot alone: 1 and 4 give "girl", the rest "boy".
    TonvexConst::SEX = one == 1 || one == 4 ? "girl" : "boy";
    data::GameSave::write("sex", TonvexConst::SEX, "character select: \"sex\"");
    // Sent after the model has been filled, so listeners for the start event find the chosen
    // robots and clothes there.
    _root->dispatchEvent(UIEventConst::GAME_START);
    destroy();
    soundManager_->menuPress();
}

void CharacterSelect::onBack(rt::Event&) {
    _root->dispatchEvent(UIEventConst::GAME_SETTING);
    soundManager_->menuPress();
    destroy();
}

// --- the set-avatar screen

void CharacterSelect::initSetAvatarScreen(rt::Event&) {
    // While an avatar screen is open, another press only plays the sound; a second one is not
    // stacked on top.
    if (!setAvatar_) {
        if (!rt::ClassRegistry::has(SET_AVATAR)) {
            rt::Log::write("character select: the set-avatar screen is not in this build");
        } else {
            // This screen's art is only hidden, not released, so the choices are still there when
            // delSetAvatarScreen shows it again.
            _mc->setVisible(false);
            setAvatar_ = rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, int, int,
                                                   std::shared_ptr<SoundManger>>(
                SET_AVATAR, _root, robots_[static_cast<std::size_t>(editing_)], clothOn(editing_),
                soundManager_);
            _root->addEventListener(UIEventConst::CLOSE_SET_AVATAR_SCREEN, this,
                                    &CharacterSelect::delSetAvatarScreen);
        }
    }
    soundManager_->menuPress();
}

// Shared by the close event and by destroy. With no avatar screen open it has nothing to release,
// so it may be called at any time.
void CharacterSelect::closeSetAvatar() {
    if (_root) {
        _root->removeEventListener(UIEventConst::CLOSE_SET_AVATAR_SCREEN, this,
                                   &CharacterSelect::delSetAvatarScreen);
    }
    // The avatar screen may be the one sending the event: its dispatch keeps it alive, and a
    // released one ignores what is left of its handler.
    if (auto avatar = std::dynamic_pointer_cast<framework::IDestroyable>(setAvatar_)) {
        avatar->destroy();
    }
    setAvatar_.reset();
}

void CharacterSelect::delSetAvatarScreen(rt::Event&) {
    closeSetAvatar();
    // Showing the art again belongs to the close event alone; when destroy closes the avatar
    // screen, this art is about to go as well.
    if (_mc) _mc->setVisible(true);
}

}  // namespace tonvex
