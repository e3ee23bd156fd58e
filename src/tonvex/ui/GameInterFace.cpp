/*
 * Fills the in-game panel from GameModel and keeps it up to date while a level runs. initView()
 * ties each of the four slots to a robot's card and portrait, and initData() then builds per-slot
 * closures that write into those fields, so it needs the slots filled first. The calls by slot
 * number check the range and go through these closures. Pausing and the countdown travel as
 * events: a pause request goes out to the stage and the root container, while the countdown events
 * are sent on the panel itself and start the flashing of the time text.
 */
#include "tonvex/ui/GameInterFace.h"

#include <cmath>
#include <stdexcept>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/Root.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

namespace {

constexpr const char* kArt = "UI_interface";
constexpr const char* kRace = "speed";

// The stage is held weakly; once it is gone the event is dropped.
void toStage(const char* type) {
    if (auto stage = TonvexConst::STAGE.lock()) stage->dispatchEvent(type);
}

// Each call swaps the colour, so repeated calls make the text blink. Any colour other than red,
// such as the default brown, turns red first.
void flash(rt::TextField& text) {
    text.setTextColor(text.textColor() == GameInterFace::FLASH_RED ? GameInterFace::FLASH_WHITE
                                                                   : GameInterFace::FLASH_RED);
}

// Whole numbers print without a fraction, so 3.0 gives "3"; the 1e15 bound keeps the cast within
// the range of long long. Others lose their trailing zeros: 2.5 goes from "2.500000" to "2.5".
std::string numberText(double v) {
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

}  // namespace

GameInterFace::GameInterFace(const Key& key, std::shared_ptr<rt::Sprite> root,
                             std::weak_ptr<Game> run, std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)),
      run_(std::move(run)),
      soundManager_(std::move(soundManager)) {}

GameInterFace::~GameInterFace() = default;

void GameInterFace::init() {
    // Below every screen, the pause screen and the animations.
    setMc(kArt);
    if (_root) _root->setChildIndex(_mc.get(), 0);
}

void GameInterFace::initView() {
    currentLevel_ = childText(*_mc, "currentLevel");
    totalLevel_ = childText(*_mc, "totalLevel");
    time_ = childText(*_mc, "time");
    for (const auto& text : {currentLevel_, totalLevel_, time_}) {
        text->setSelectable(false);
        text->setMouseEnabled(false);
    }
    pause_ = childClip(*_mc, "pause");
    simpleButtons.push_back(mySimpleButton::make(pause_));
    // The art holds a card and a portrait for all six robots. Hiding every pair first means that
    // only those picked by the slots below are seen.
    for (int n = 0; n < 6; ++n) {
        childClip(*_mc, "robotUI" + std::to_string(n))->setVisible(false);
        childClip(*_mc, "interfaceMc" + std::to_string(n))->setVisible(false);
    }
    const int characters[4] = {GameModel::onePRobot(), GameModel::twoPRobot(),
                               GameModel::threePRobot(), GameModel::fourPRobot()};
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.character = characters[i];
        s.panel = childClip(*_mc, "interfaceMc" + std::to_string(s.character));
        s.panel->setMouseEnabled(false);
        s.panel->setMouseChildren(false);
        s.panel->setVisible(true);
        s.lifeTf = childText(*s.panel, "lifeTf");
        s.bombTf = childText(*s.panel, "bombTf");
        s.powerTf = childText(*s.panel, "powerTf");
        s.speedTf = childText(*s.panel, "speedTf");
        s.scoreTf = childText(*s.panel, "scoreTf");
        for (const auto& text : {s.lifeTf, s.bombTf, s.powerTf, s.speedTf, s.scoreTf}) {
            text->setSelectable(false);
        }
        s.faceMc = childClip(*s.panel, "faceMc");
        s.portrait = childClip(*_mc, "robotUI" + std::to_string(s.character));
        s.portrait->setVisible(true);
        s.portrait->gotoAndStop(1);
        // Slots past the robot count keep the position drawn in the art; their card and portrait
        // are still filled in, because later code writes to all four slots.
        if (static_cast<int>(i) < GameModel::totalRobotsCount()) {
            s.panel->setX(TonvexConst::INTERFACE_X[i]);
            s.panel->setY(TonvexConst::INTERFACE_Y[i]);
            s.portrait->setX(TonvexConst::ROBOT_UI_X[i]);
            s.portrait->setY(TonvexConst::ROBOT_UI_Y[i]);
        }
    }
    const std::string& mode = GameModel::gameMode();
    // The face clip shows what the score counts. In painting mode it depends on the robot: robot 0
    // gets frame 2 and robot 5 frame 7, which fits between the kill frame 1 and the arcade frame
    // 8. A mode not listed leaves the clip as it is.
    for (const Slot& s : slots_) {
        if (mode == "arcade") {
            s.faceMc->gotoAndStop(8);
        } else if (mode == "kill") {
            s.faceMc->gotoAndStop(1);
        } else if (mode == "collect") {
            s.faceMc->gotoAndStop(9);
        } else if (mode == "painting") {
            s.faceMc->gotoAndStop(s.character + 2);
        }
    }
    // Goal shown behind the score, as in "7/10"; other modes leave it empty and show the bare
    // count.
    if (mode == "kill" || mode == "collect") {
        suffix_ = "/10";
    } else if (mode == "painting") {
        suffix_ = "/50";
    }
    toStage("Show_Control");
}

// In race mode the button stays dead at first, and pauseSet() later adds a click listener. The
// other modes react to the press at once.
void GameInterFace::initListener() {
    if (GameModel::gameMode() != kRace) {
        pause_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameInterFace::onPausePress);
    }
    addEventListener(TIME_COUNT_DOWN, this, &GameInterFace::onTimeCountDown);
}

void GameInterFace::initData() {
    currentLevel_->setText("1");
    totalLevel_->setText(std::to_string(GameModel::levels()));
    for (const Slot& s : slots_) {
        for (const auto& text : {s.lifeTf, s.bombTf, s.powerTf, s.speedTf, s.scoreTf}) {
            text->setText("--");
        }
    }
    // The tables hold the panel weakly: a player that outlives the level writes into nothing.
    std::weak_ptr<GameInterFace> self = std::static_pointer_cast<GameInterFace>(shared_from_this());
    // Builds one closure per slot and text field. The member pointer is looked up at call time,
    // and a strong pointer here would make the panel own itself through its own tables.
    auto intOp = [self](std::size_t i, std::shared_ptr<rt::TextField> Slot::*member) {
        return IntOp([self, i, member](int v) {
            if (auto panel = self.lock(); panel && !panel->released())
                (panel->slots_[i].*member)->setText(std::to_string(v));
        });
    };
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        bombDataChange_[i] = intOp(i, &Slot::bombTf);
        lifeDataChange_[i] = intOp(i, &Slot::lifeTf);
        powerDataChange_[i] = intOp(i, &Slot::powerTf);
        // Prints the number it is given; the step from velocity to level happens in speedData(),
        // so direct users of this table must convert first.
        speedDataChange_[i] = [self, i](double v) {
            if (auto panel = self.lock(); panel && !panel->released())
                panel->slots_[i].speedTf->setText(numberText(v));
        };
        // In race mode v is the number of passed check points, not a score: 9 shows as "2".
        scoreDataChange_[i] = [self, i](int v) {
            auto panel = self.lock();
            if (!panel || panel->released()) return;
            const int shown = GameModel::gameMode() == kRace ? raceCount(v) : v;
            panel->slots_[i].scoreTf->setText(std::to_string(shown) + panel->suffix_);
        };
        // The key gives a delegate its identity, since two closures can't be compared. The slot's
        // address marks the flash entry and the byte after it the reset entry, so the two differ,
        // and a Slot is larger than a byte, so neighbouring slots don't collide.
        const void* key = &slots_[i];
        setTextCol_[i] = ColorOp::fromFunction(
            [self, i] {
                if (auto panel = self.lock(); panel && !panel->released())
                    flash(*panel->slots_[i].scoreTf);
            },
            key);
        defaultTextCol_[i] = ColorOp::fromFunction(
            [self, i] {
                if (auto panel = self.lock(); panel && !panel->released())
                    panel->slots_[i].scoreTf->setTextColor(DEFAULT_COLOR);
            },
            static_cast<const char*>(key) + 1);
    }
    // Portrait frames: 2 for the first human, 3 for the second when two play, 1 for a computer
    // player and 4 for a slot nobody plays. With one human in slot 0 and two enemies, the slots
    // show 2, 1, 1, 4.
    const int human1 = GameModel::onePRobot();
    const int human2 = GameModel::twoPRobot();
    int computers = 0;
    for (const Slot& s : slots_) {
        if (s.character == human1) {
            s.portrait->gotoAndStop(2);
        } else if (s.character == human2 && GameModel::playerCount() == 2) {
            s.portrait->gotoAndStop(3);
        } else if (computers < GameModel::enemiesNum()) {
            ++computers;
        } else {
            s.portrait->gotoAndStop(4);
        }
    }
    bakeFrame();
}

// Replaces the frame clip by a flat picture of it, so the vector art needn't be drawn again.
// draw() ignores the clip's own position, hence x and y are read first and set on the bitmap. The
// bitmap takes over the clip's name and goes to index 0, behind the cards and texts. Art without
// the clip throws.
void GameInterFace::bakeFrame() {
    auto frame = _mc->getChildByName("gameFrame");
    if (!frame) throw std::runtime_error(std::string(kArt) + " lacks the clip gameFrame");
    const double x = frame->x(), y = frame->y();
    _mc->removeChild(frame.get());
    auto data = std::make_shared<rt::BitmapData>(Root::STAGE_WIGHT, Root::STAGE_HEIGHT, true, 0);
    data->draw(*frame);
    bitmaps.push_back(data);
    auto bitmap = std::make_shared<rt::Bitmap>(data);
    bitmap->setName("gameFrame");
    bitmap->setX(x);
    bitmap->setY(y);
    _mc->addChildAt(bitmap, 0);
}

// Removes the click and countdown listeners whether or not they were added, as that depends on the
// mode and on how far the level got.
void GameInterFace::delListener() {
    if (pause_) {
        pause_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &GameInterFace::onPausePress);
        pause_->removeEventListener(rt::MouseEvent::CLICK, this, &GameInterFace::onPauseClick);
    }
    removeEventListener(TIME_COUNT_DOWN, this, &GameInterFace::onTimeCountDown);
    removeEventListener(OVER_TIME_COUNT_DOWN, this, &GameInterFace::onOverTimeCountDown);
}

void GameInterFace::currentLevel(int level) {
    if (currentLevel_) currentLevel_->setText(std::to_string(level));
}

void GameInterFace::time(const std::string& text) {
    if (time_) time_->setText(text);
}

std::array<std::shared_ptr<rt::MovieClip>, 4> GameInterFace::uiArr() const {
    return {slots_[0].portrait, slots_[1].portrait, slots_[2].portrait, slots_[3].portrait};
}

void GameInterFace::pauseSet() {
    if (pause_ && !released())
        pause_->addEventListener(rt::MouseEvent::CLICK, this, &GameInterFace::onPauseClick);
}

void GameInterFace::disablePauseButton() {
    if (pause_)
        pause_->removeEventListener(rt::MouseEvent::CLICK, this, &GameInterFace::onPauseClick);
}

void GameInterFace::registerClass() {
    // The run passes itself as a shared pointer, which is stored weakly so that the panel doesn't
    // keep the run alive.
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, std::shared_ptr<Game>,
                                     std::shared_ptr<SoundManger>>(
        GAME_INTERFACE,
        [](const std::shared_ptr<rt::Sprite>& root, const std::shared_ptr<Game>& run,
           const std::shared_ptr<SoundManger>& sound) {
            return std::static_pointer_cast<rt::Object>(
                make<GameInterFace>(root, std::weak_ptr<Game>(run), sound));
        });
}

namespace {
bool inSlots(int slot) {
    return slot >= 0 && slot < 4;
}
}  // namespace

// The range check guards the unchecked array access. The tables are empty until initData() has
// run, and calling an empty std::function throws.
void GameInterFace::lifeData(int slot, int v) {
    if (inSlots(slot)) lifeDataChange_[static_cast<std::size_t>(slot)](v);
}

void GameInterFace::bombData(int slot, int v) {
    if (inSlots(slot)) bombDataChange_[static_cast<std::size_t>(slot)](v);
}

void GameInterFace::powerData(int slot, int v) {
    if (inSlots(slot)) powerDataChange_[static_cast<std::size_t>(slot)](v);
}

int GameInterFace::speedLevel(double velocity) {
    return static_cast<int>(std::lround((velocity - 1.5) / 0.3)) + 1;
}

void GameInterFace::speedData(int slot, double velocity) {
    if (inSlots(slot)) speedDataChange_[static_cast<std::size_t>(slot)](speedLevel(velocity));
}

void GameInterFace::scoreData(int slot, int v) {
    if (inSlots(slot)) scoreDataChange_[static_cast<std::size_t>(slot)](v);
}

// Returns the entry instead of running it, so the caller can put it in the tween list; a slot out
// of range yields an empty handler.
GameEngine::Handler GameInterFace::setTextCol(int slot) {
    return inSlots(slot) ? setTextCol_[static_cast<std::size_t>(slot)] : GameEngine::Handler{};
}

void GameInterFace::defaultTextCol(int slot) {
    if (inSlots(slot)) defaultTextCol_[static_cast<std::size_t>(slot)]();
}

// Frame 4 is also what initData() shows for a slot without a player.
void GameInterFace::showOut(int slot) {
    if (inSlots(slot) && slots_[static_cast<std::size_t>(slot)].portrait)
        slots_[static_cast<std::size_t>(slot)].portrait->gotoAndStop(4);
}

void GameInterFace::timeCountDown() {
    dispatchEvent(TIME_COUNT_DOWN);
}

void GameInterFace::overTimeCountDown() {
    dispatchEvent(OVER_TIME_COUNT_DOWN);
}

// The first four check points count as 0, 5 to 8 as 1, 9 to 12 as 2 and the 13th as 3.
int GameInterFace::raceCount(int n) {
    if (n >= 5 && n <= 8) return 1;
    if (n >= 9 && n <= 12) return 2;
    if (n == 13) return 3;
    return 0;
}

void GameInterFace::requestPause() {
    toStage("Hide_Control");
    if (_root) _root->dispatchEvent(UIEventConst::PAUSE);
    if (soundManager_) soundManager_->menuPress();
}

void GameInterFace::onPausePress(rt::Event&) {
    requestPause();
}

void GameInterFace::onPauseClick(rt::Event&) {
    requestPause();
}

// Holds the panel weakly, so an entry left in the engine's list does nothing once the panel is
// gone or released. The address of time_ is its key, apart from the slots' keys.
GameInterFace::ColorOp GameInterFace::timeFlash() const {
    std::weak_ptr<const GameInterFace> self =
        std::static_pointer_cast<const GameInterFace>(shared_from_this());
    return ColorOp::fromFunction(
        [self] {
            if (auto panel = self.lock(); panel && panel->time_ && !panel->released())
                flash(*panel->time_);
        },
        &time_);
}

// Unhooks itself first, so a repeated countdown event can't add a second flash that would undo the
// colour change of the first. The listener for the end of the countdown exists only from here on.
void GameInterFace::onTimeCountDown(rt::Event&) {
    removeEventListener(TIME_COUNT_DOWN, this, &GameInterFace::onTimeCountDown);
    if (auto run = run_.lock(); run && run->gameEngine)
        run->gameEngine->addTweenHandler(timeFlash());
    addEventListener(OVER_TIME_COUNT_DOWN, this, &GameInterFace::onOverTimeCountDown);
}

void GameInterFace::onOverTimeCountDown(rt::Event&) {
    removeEventListener(OVER_TIME_COUNT_DOWN, this, &GameInterFace::onOverTimeCountDown);
}

}  // namespace tonvex
