/*
 * Runs the settings screen by keeping three things in step: the buttons' look, the settings in
 * GameModel and the choices still allowed. Opening it copies the model onto the buttons; after
 * that a press changes the look, writes the model and, for mode or player count, rechecks the
 * computer players. A button's index in its group is also the index of its value, so the name and
 * value tables must stay parallel. The world list is a clip taken off the screen at the start and
 * put back only while open; keyboard focus and a press listener on the root decide when it goes
 * away.
 */
#include "tonvex/ui/GameSettings.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/GameModel.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

namespace {

// Parallel to MODES: clip i stands for mode i, so "killMode" at 1 writes "kill". Reordering one
// table alone would make a press store the wrong mode.
constexpr std::array<const char*, 4> kModeNames = {"arcadeMode", "killMode", "collectMode",
                                                   "paintingMode"};
// Child clip names by group, each row in the order of its value table. "enemiesZero" stands last
// because ENEMIES_VALUES ends in 0, so its index is 3, not 0.
const std::vector<std::string> kGroupNames[GameSettings::GROUPS] = {
    {"playersOne", "playersTwo"},
    {"enemiesOne", "enemiesTwo", "enemiesThree", "enemiesZero"},
    {"levelsFive", "levelsTen", "levelsFifteen", "levelsTwenty"},
    {"randomStages", "restaurantStages", "basketballStages", "weddingStages", "mysteriousStages",
     "caveStages", "egyptStages"},
    {"easy", "normal", "hard"}};

// Indexes into the enemies group.
constexpr int kEnemiesOne = 0;
constexpr int kEnemiesTwo = 1;
constexpr int kEnemiesThree = 2;
constexpr int kEnemiesZero = 3;

// Frames of a mode clip. The frame is the only record on this screen of which mode looks chosen,
// and the hover handlers read it back.
constexpr int kModeUp = 1;
constexpr int kModeOver = 2;
constexpr int kModeChosen = 3;

// Linear search that gives the first matching index, or -1 when the value is not in the table. For
// tables of const char* the value must be a string object, so that == compares the characters and
// not the addresses.
template <class Values, class Value>
int positionIn(const Values& values, const Value& value) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

GameSettings::GameSettings(const Key& key, std::shared_ptr<rt::Sprite> root,
                           std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

void GameSettings::registerClass() {
    registerScreen<GameSettings, std::shared_ptr<SoundManger>>(UIManager::GAME_SETTINGS);
}

// The frames follow their own order, not that of WORLD_VALUES, so a world's index cannot serve as
// its frame. "Restaurant" is index 1 in WORLD_VALUES but sits at 6 here, which gives frame 7. An
// unknown name falls back to frame 1, the same as "random".
int GameSettings::chooseFrame(const std::string& world) {
    static constexpr std::array<const char*, 7> kFrames = {
        "random", "Egypt", "Cavern", "Mysterious", "Wedding", "Basketball", "Restaurant"};
    const int i = positionIn(kFrames, world);
    return i < 0 ? 1 : i + 1;
}

void GameSettings::init() {
    setMc("UI_SETTING");
}

// Looks up all clips and wraps the buttons. The group buttons stay out of simpleButtons, so
// destroy() has to release them itself.
void GameSettings::initView() {
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        modes_[i] = childClip(*_mc, kModeNames[i]);
        modes_[i]->stop();
        // Without mouse children the mode clip itself is the event's target, whatever part of its
        // art is hit.
        modes_[i]->setMouseChildren(false);
        modes_[i]->setButtonMode(true);
    }
    showMenu_ = childClip(*_mc, "showMenu");
    for (int g = 0; g < GROUPS; ++g) {
        // The world buttons are children of the list clip; the other groups sit directly on the
        // screen.
        const rt::DisplayObjectContainer& parent = g == WORLDS ? *showMenu_ : *_mc;
        for (const auto& name : kGroupNames[g]) {
            groups_[g].push_back(mySimpleButton::make(childClip(parent, name)));
        }
    }
    mapMenu_ = childClip(*_mc, "mapMenu");
    choose_ = childClip(*_mc, "choose");
    confirm_ = childClip(*_mc, "confirm");
    back_ = childClip(*_mc, "back");
    mapMenuButton_ = mySimpleButton::make(mapMenu_);
    simpleButtons.push_back(mapMenuButton_);
    simpleButtons.push_back(mySimpleButton::make(confirm_));
    simpleButtons.push_back(mySimpleButton::make(back_));
    if (auto text = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("textMc"))) {
        text->stop();
    }
    // The list starts closed. It may be detached only after its buttons were found, and showMenu_
    // keeps it alive while it has no parent.
    _mc->removeChild(showMenu_.get());
    choose_->setButtonMode(true);
    choose_->setMouseChildren(false);
    choose_->gotoAndStop(1);
}

// One table for both adding and removing, so the two cannot drift apart. The press listener on the
// root is not in it, because it comes and goes with the world list; delListener() removes that one
// separately.
void GameSettings::listen(bool on) {
    using rt::MouseEvent;
    auto bind = [&](const std::shared_ptr<rt::MovieClip>& clip, const char* type, auto method) {
        AbstractUI::bind(on, clip, type, this, method);
    };
    for (const auto& mode : modes_) {
        bind(mode, MouseEvent::MOUSE_OVER, &GameSettings::onModeOver);
        bind(mode, MouseEvent::MOUSE_OUT, &GameSettings::onModeOut);
        bind(mode, MouseEvent::MOUSE_DOWN, &GameSettings::onModeDown);
    }
    for (const auto& group : groups_) {
        for (const auto& button : group) {
            bind(button->btn(), MouseEvent::MOUSE_DOWN, &GameSettings::onGroupDown);
        }
    }
    bind(mapMenu_, MouseEvent::MOUSE_DOWN, &GameSettings::onOpenList);
    bind(choose_, MouseEvent::MOUSE_DOWN, &GameSettings::onOpenList);
    bind(showMenu_, rt::FocusEvent::FOCUS_OUT, &GameSettings::onListFocusOut);
    bind(confirm_, MouseEvent::MOUSE_DOWN, &GameSettings::onConfirm);
    bind(back_, MouseEvent::MOUSE_DOWN, &GameSettings::onBack);
    bind(confirm_, MouseEvent::MOUSE_OVER, &GameSettings::onButtonOver);
    bind(back_, MouseEvent::MOUSE_OVER, &GameSettings::onButtonOver);
}

void GameSettings::initListener() {
    listen(true);
}

void GameSettings::delListener() {
    listen(false);
    if (_root) {
        _root->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameSettings::onRootPress);
    }
}

// Shows the stored settings without writing any of them. A value missing from its table gives -1
// and leaves its group with nothing newly chosen.
void GameSettings::initData() {
    showMode(positionIn(MODES, GameModel::gameMode()));
    const bool two = GameModel::playerCount() == 2;
    choose(PLAYERS, two ? 1 : 0);
    // The limits must be set before the enemy count is shown, since the check below asks whether
    // that button is enabled. A stored count that is not allowed leaves no enemies button chosen
    // here, and the model keeps it.
    limitEnemies();
    const int enemies = positionIn(ENEMIES_VALUES, GameModel::enemiesNum());
    if (enemies >= 0 && isEnabled(ENEMIES, enemies)) choose(ENEMIES, enemies);
    const int levels = positionIn(LEVEL_VALUES, GameModel::levels());
    if (levels >= 0) choose(LEVELS, levels);
    // The world is shown only on the "choose" clip; no button in the list is marked on opening.
    choose_->gotoAndStop(chooseFrame(GameModel::stages()));
    const int difficulty = positionIn(DIFFICULTIES, GameModel::difficulty());
    if (difficulty >= 0) choose(DIFFICULTY, difficulty);
}

// The list is closed first, while _root and _mc can still be used. The groups are emptied after
// the base call because listen(false) walks them to find the clips to unbind.
void GameSettings::destroy() {
    if (released()) return;
    closeList();
    AbstractUI::destroy();
    for (auto& group : groups_) {
        for (auto& button : group) button->destroy();
        group.clear();
    }
    mapMenuButton_.reset();
}

// --- groups

bool GameSettings::isEnabled(Group group, int index) const {
    return groups_[group][static_cast<std::size_t>(index)]->enable();
}

// Makes one button of the group the chosen one. Disabled buttons are skipped when clearing, as
// setEnabled() has already cleared them.
void GameSettings::choose(Group group, int index) {
    for (std::size_t i = 0; i < groups_[group].size(); ++i) {
        const auto& button = groups_[group][i];
        if (static_cast<int>(i) == index) {
            button->isSelect(true);
        } else if (button->enable()) {
            button->isSelect(false);
        }
    }
}

void GameSettings::setEnabled(Group group, int index, bool on) {
    const auto& button = groups_[group][static_cast<std::size_t>(index)];
    // Leaving early when nothing changes matters: otherwise each recheck of the limits would clear
    // the choice of a button that stays enabled.
    if (button->enable() == on) return;
    // A disabled button is never the chosen one.
    button->isSelect(false);
    button->enable(on);
}

// Also serves for no choice at all: with -1 no index matches and all four clips go to the up
// frame.
void GameSettings::showMode(int chosen) {
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        modes_[i]->gotoAndStop(static_cast<int>(i) == chosen ? kModeChosen : kModeUp);
    }
}

// Reads the count and the mode from GameModel, so callers must store a new value there first. The
// buttons for one and two are never touched. With two players in "kill", three goes off and zero
// on; in "arcade" both are off.
void GameSettings::limitEnemies() {
    const bool two = GameModel::playerCount() == 2;
    setEnabled(ENEMIES, kEnemiesThree, !two);
    setEnabled(ENEMIES, kEnemiesZero, two && GameModel::gameMode() != "arcade");
}

// For example, two players in "kill" with 0 enemies who switch to "arcade" lose the zero button
// and get 1. One player with 3 enemies who switches to two players gets 2.
void GameSettings::keepEnemiesAllowed() {
    limitEnemies();
    const int chosen = positionIn(ENEMIES_VALUES, GameModel::enemiesNum());
    if (chosen < 0 || isEnabled(ENEMIES, chosen)) return;
    // The nearest count still allowed: one for none, two for three.
    pressEnemies(chosen == kEnemiesZero ? kEnemiesOne : kEnemiesTwo);
}

// Marks the button and stores its count together. It does not check the limits, so callers pass
// only an index that is enabled.
void GameSettings::pressEnemies(int index) {
    choose(ENEMIES, index);
    GameModel::enemiesNum(ENEMIES_VALUES[static_cast<std::size_t>(index)]);
}

// --- handlers

void GameSettings::onModeOver(rt::Event& event) {
    auto* mode = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    // The chosen mode ignores hovering: moving it to the over frame would lose the mark of the
    // choice.
    if (!mode || mode->currentFrame() == kModeChosen) return;
    mode->gotoAndStop(kModeOver);
    soundManager_->menuTouch();
}

void GameSettings::onModeOut(rt::Event& event) {
    auto* mode = dynamic_cast<rt::MovieClip*>(event.currentTarget());
    if (mode && mode->currentFrame() != kModeChosen) mode->gotoAndStop(kModeUp);
}

void GameSettings::onModeDown(rt::Event& event) {
    for (std::size_t i = 0; i < modes_.size(); ++i) {
        if (modes_[i].get() != event.currentTarget()) continue;
        showMode(static_cast<int>(i));
        // The mode has to be in the model before the recheck, which reads it from there.
        GameModel::gameMode(MODES[i]);
        keepEnemiesAllowed();
    }
    soundManager_->menuPress();
}

// One handler for all groups: it searches for the pressed button and gets both the group and the
// value index from its position.
void GameSettings::onGroupDown(rt::Event& event) {
    for (int g = 0; g < GROUPS; ++g) {
        for (std::size_t i = 0; i < groups_[g].size(); ++i) {
            if (groups_[g][i]->btn().get() != event.currentTarget()) continue;
            const int index = static_cast<int>(i);
            switch (g) {
                case PLAYERS:
                    choose(PLAYERS, index);
                    // The index counts from 0 and the players from 1, so "playersTwo" at index 1
                    // stores 2.
                    GameModel::playerCount(index + 1);
                    keepEnemiesAllowed();
                    break;
                case ENEMIES:
                    // A disabled button does nothing and plays nothing.
                    if (!isEnabled(ENEMIES, index)) return;
                    pressEnemies(index);
                    break;
                case LEVELS:
                    choose(LEVELS, index);
                    GameModel::levels(LEVEL_VALUES[i]);
                    break;
                case WORLDS:
                    choose(WORLDS, index);
                    choose_->gotoAndStop(chooseFrame(WORLD_VALUES[i]));
                    GameModel::stages(WORLD_VALUES[i]);
                    mapMenu_->setMouseEnabled(true);
                    // The list stays open and keeps the focus that its closing watches.
                    if (auto* stage = showMenu_->stage()) stage->setFocus(showMenu_.get());
                    break;
                default:
                    choose(DIFFICULTY, index);
                    GameModel::difficulty(DIFFICULTIES[i]);
                    break;
            }
            soundManager_->menuPress();
            return;
        }
    }
}

// --- the world list

bool GameSettings::worldListOpen() const {
    return _mc && showMenu_ && showMenu_->parent() == _mc.get();
}

// The list is attached before it takes the focus; losing that focus later is what arms its
// closing.
void GameSettings::openList() {
    _mc->addChild(showMenu_);
    mapMenu_->setMouseEnabled(false);
    if (auto* stage = _mc->stage()) stage->setFocus(showMenu_.get());
}

void GameSettings::closeList() {
    // The root listener goes even when the list is already closed, so repeated calls do no harm
    // and no press handler is left behind.
    if (_root) {
        _root->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameSettings::onRootPress);
    }
    if (!worldListOpen()) return;
    _mc->removeChild(showMenu_.get());
    mapMenu_->setMouseEnabled(true);
}

void GameSettings::onOpenList(rt::Event&) {
    openList();
    soundManager_->menuPress();
}

void GameSettings::onListFocusOut(rt::Event& event) {
    // Only a loss of focus by the list itself counts, not one reported from a clip inside it.
    if (!worldListOpen() || event.target() != showMenu_.get()) return;
    // The next press anywhere closes the list.
    _root->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameSettings::onRootPress);
}

void GameSettings::onRootPress(rt::Event&) {
    closeList();
}

// --- leaving

void GameSettings::leave(const char* flowEvent) {
    closeList();
    _root->dispatchEvent(flowEvent);
    soundManager_->menuPress();
    destroy();
}

// Nothing is stored here, since each press already wrote its setting. Going back keeps those
// settings too.
void GameSettings::onConfirm(rt::Event&) {
    leave(UIEventConst::SELECT_CHARACTER);
}

void GameSettings::onBack(rt::Event&) {
    leave(UIEventConst::CHANGE_BACK);
}

void GameSettings::onButtonOver(rt::Event&) {
    soundManager_->menuTouch();
}

}  // namespace tonvex
