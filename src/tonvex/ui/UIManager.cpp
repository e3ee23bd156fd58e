/*
 * Turns flow events on one UI container into screens, and drives a game run through loading map,
 * result screen and game over. Menu handlers mostly take the focus back and build the next screen;
 * gamePlay creates the run, gameReStart moves it on and gameOver or returnToFirstUi ends it.
 * Classes looked up by name are checked in the registry first, and missing() is the common way
 * back to the menu. GameModel holds the state shared with the run: player count, mode, chosen
 * stage and the bag of worlds still to be drawn.
 */
#include "tonvex/ui/UIManager.h"

#include <cmath>
#include <deque>
#include <set>
#include <vector>

#include "quillet/utils/debug/Trace.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/system/Log.h"
#include "runtime/utils/Random.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/gameengine/IGameRun.h"
#include "tonvex/ui/Credits.h"
#include "tonvex/ui/GameStart.h"
#include "tonvex/ui/HowToPlay.h"
#include "tonvex/ui/IControlsScreen.h"
#include "tonvex/ui/IResultScreen.h"
#include "tonvex/ui/LoadingMap.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIPowerUps.h"

namespace tonvex {

namespace {

// Ends the developer counts on huge trees. It is tested between steps, so a result can pass it by
// the children added in the last step.
constexpr long kCountLimit = 1000000;

std::vector<std::string> fullBag() {
    return std::vector<std::string>(std::begin(UIManager::WORLDS), std::end(UIManager::WORLDS));
}

}  // namespace

std::shared_ptr<UIManager> UIManager::make(const std::shared_ptr<rt::Stage>& stage,
                                           const std::shared_ptr<rt::Sprite>& mainMC) {
    auto manager = std::make_shared<UIManager>(Token{}, stage, mainMC);
    // Listeners and the first screen are set up only once a shared_ptr owns the manager.
    manager->start();
    return manager;
}

UIManager::UIManager(Token, const std::shared_ptr<rt::Stage>& stage,
                     const std::shared_ptr<rt::Sprite>& mainMC)
    : stage_(stage), mainMC_(mainMC) {}

UIManager::~UIManager() = default;

void UIManager::start() {
    uiContainer_ = std::make_shared<rt::Sprite>();
    if (mainMC_) mainMC_->addChild(uiContainer_);
    soundManager_ = SoundManger::getInstance();
    // firstLoad is static: the first manager waits for a pointer move before it starts the menu
    // music, while one made after that move starts it at once.
    if (firstLoad) {
        soundManager_->creatUiMusic();
    } else {
        uiContainer_->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &UIManager::onFirstMove);
    }
    buildMainMenu();
    listen();
}

void UIManager::listen() {
    auto& c = *uiContainer_;
    c.addEventListener(UIEventConst::CHANGE_BACK, this, &UIManager::changeBack);
    c.addEventListener(UIEventConst::GAME_SETTING, this, &UIManager::gameStart_start);
    c.addEventListener(UIEventConst::CONTROLS, this, &UIManager::controlsSetting);
    c.addEventListener(UIEventConst::POWER_UPS, this, &UIManager::powerUps);
    c.addEventListener(UIEventConst::SELECT_CHARACTER, this, &UIManager::gameSettings_confirm);
    c.addEventListener(UIEventConst::GAME_START, this, &UIManager::gamePlay);
    c.addEventListener(UIEventConst::MAINMENU, this, &UIManager::returnToFirstUi);
    c.addEventListener(UIEventConst::CREDITS, this, &UIManager::creatCredits);
    c.addEventListener(UIEventConst::FIRSTmap_LOAD_OVER, this, &UIManager::firstStartHandle);
    if (auto stage = stage_.lock()) {
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &UIManager::onKeyDown);
    }
}

void UIManager::onFirstMove(rt::Event&) {
    firstLoad = true;
    // Removing the listener makes this a one-time step; later moves must not start the music
    // again.
    uiContainer_->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, &UIManager::onFirstMove);
    soundManager_->creatUiMusic();
}

void UIManager::focusUi() {
    if (auto stage = stage_.lock()) stage->setFocus(uiContainer_.get());
}

void UIManager::buildMainMenu() {
    gameStart_ = AbstractUI::make<GameStart>(uiContainer_, soundManager_);
    current_ = gameStart_;
}

// The shared fallback for an unregistered class: ends the run if there is one, takes down the
// loading map and returns to menu and menu music. Callers must stop afterwards, since current_ is
// already the new main menu.
void UIManager::missing(const std::string& what) {
    rt::Log::write("screen manager: " + what + " is not in this build; back to the main menu");
    if (auto run = std::dynamic_pointer_cast<IGameRun>(game)) run->dispose();
    game.reset();
    closeLoadingMap();
    buildMainMenu();
    soundManager_->creatUiMusic();
}

std::shared_ptr<AbstractUI> UIManager::buildScreen(const char* className) {
    if (!rt::ClassRegistry::has(className)) {
        missing(className);
        return nullptr;
    }
    auto screen = std::dynamic_pointer_cast<AbstractUI>(
        rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, std::shared_ptr<SoundManger>>(
            className, uiContainer_, soundManager_));
    // Reached only for a registered class, so the menu that missing() put in current_ is not
    // overwritten.
    current_ = screen;
    return screen;
}

void UIManager::changeBack(rt::Event&) {
    focusUi();
    buildMainMenu();
}

void UIManager::gameStart_start(rt::Event&) {
    focusUi();
    buildScreen(GAME_SETTINGS);
}

void UIManager::controlsSetting(rt::Event&) {
    focusUi();
    // The screen is kept because gamePlay takes a non-null howToPlay_ to mean that the controls
    // were already opened. The test keeps an earlier one when the build fails.
    if (auto screen = buildScreen(HOW_TO_PLAY)) howToPlay_ = screen;
}

void UIManager::powerUps(rt::Event&) {
    focusUi();
    current_ = AbstractUI::make<UIPowerUps>(uiContainer_, soundManager_);
}

void UIManager::gameSettings_confirm(rt::Event&) {
    focusUi();
    buildScreen(CHARACTER_SELECT);
}

void UIManager::creatCredits(rt::Event&) {
    current_ = AbstractUI::make<Credits>(uiContainer_, soundManager_);
}

// Draws one world without putting it back, so none repeats until the bag is refilled. With six
// worlds and a random value of 0.5 the index is floor(3.0) = 3, "Mysterious", and five stay in the
// bag.
void UIManager::drawStage() {
    std::vector<std::string> bag = GameModel::stageArr().value_or(std::vector<std::string>{});
    // An unset or used-up bag is replaced by all six worlds, so the index below is valid.
    if (bag.empty()) bag = fullBag();
    auto i = static_cast<std::size_t>(std::floor(rt::random() * static_cast<double>(bag.size())));
    // Guards the upper end: a random value of exactly 1 would give index 6 of 6, and becomes 5.
    if (i >= bag.size()) i = bag.size() - 1;
    GameModel::stages(bag[i]);
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
    GameModel::stageArr(bag);
}

void UIManager::gamePlay(rt::Event&) {
    // Every new game starts from a full bag, whatever an earlier run left in it.
    GameModel::stageArr(fullBag());
    if (GameModel::stages() == "random") {
        // drawStage replaces "random" in stages() with a real world, so the choice is remembered
        // here; gameReStart tests it to decide whether to draw again.
        GameModel::playerChosStage(std::string("random"));
        drawStage();
    }
    focusUi();
    gameStart_.reset();
    current_.reset();
    // If the controls screen was never opened, one is built just long enough for saveKeys() and
    // then destroyed, so the run does not start without that step.
    if (!howToPlay_) {
        if (rt::ClassRegistry::has(HOW_TO_PLAY)) {
            auto controls = std::dynamic_pointer_cast<AbstractUI>(
                rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>,
                                          std::shared_ptr<SoundManger>>(HOW_TO_PLAY, uiContainer_,
                                                                        soundManager_));
            if (auto editor = std::dynamic_pointer_cast<IControlsScreen>(controls)) {
                editor->saveKeys();
            }
            if (controls) controls->destroy();
        } else {
            // With no such screen class registered, the saved keys go into the model directly.
            HowToPlay::keysIntoModel(HowToPlay::savedKeys());
        }
    }
    soundManager_->nullUiMusic();
    // The loading map goes up before the run is created, and stays until reStartHandle or
    // missing() closes it.
    loadingMap_ = AbstractUI::make<LoadingMap>(uiContainer_, soundManager_);
    if (!rt::ClassRegistry::has(GAME)) {
        missing("the game run");
        return;
    }
    // The run gets a shared_ptr to this manager, not a bare pointer.
    game = rt::ClassRegistry::create<std::shared_ptr<UIManager>>(
        GAME, std::static_pointer_cast<UIManager>(strongRef()));
}

// Ends the loading phase: the map goes away, then the in-game music starts. The first level gets
// here through the FIRSTmap_LOAD_OVER event.
void UIManager::reStartHandle() {
    closeLoadingMap();
    soundManager_->creatGameMusic();
}

void UIManager::firstStartHandle(rt::Event&) {
    reStartHandle();
}

void UIManager::closeLoadingMap() {
    if (loadingMap_) loadingMap_->destroy();
    // Reset along with destroy(), so closing twice or with no map open does nothing.
    loadingMap_.reset();
}

const std::shared_ptr<AbstractUI>& UIManager::resultScreen() const {
    return GameModel::playerCount() == 2 ? twoPScore_ : onePScore_;
}

std::shared_ptr<AbstractUI> UIManager::buildResult(const char* className, int code) {
    // On a missing class the run is already disposed and the menu rebuilt when null is returned;
    // onePScore and twoPScore then store that null.
    if (!rt::ClassRegistry::has(className)) {
        missing(className);
        return nullptr;
    }
    return std::dynamic_pointer_cast<AbstractUI>(
        rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, int, std::shared_ptr<rt::Object>,
                                  std::shared_ptr<SoundManger>>(className, uiContainer_, code, game,
                                                                soundManager_));
}

void UIManager::onePScore(int code) {
    onePScore_ = buildResult(ONE_P_SCORE, code);
}

void UIManager::twoPScore(int code) {
    twoPScore_ = buildResult(TWO_P_SCORE, code);
}

void UIManager::gameReStart(bool sameLevel) {
    // Repeating a level keeps its world. An unset choice compares unequal to "random", so it draws
    // nothing either.
    if (!sameLevel && GameModel::playerChosStage() == std::optional<std::string>("random")) {
        drawStage();
        // Drawing the sixth world empties the bag, which is refilled at once. The full bag holds
        // that world again, so it can come up twice in a row across the refill.
        if (GameModel::stageArr().value_or(std::vector<std::string>{}).empty()) {
            GameModel::stageArr(fullBag());
        }
    }
    // A reference to the member, so the reset below clears the member itself and not a copy.
    auto& result = GameModel::playerCount() == 2 ? twoPScore_ : onePScore_;
    if (result) {
        // Arcade hides its result screen; it is released too, so it is not kept per level.
        if (GameModel::gameMode() == "arcade") result->display(false);
        result->destroy();
        result.reset();
    }
    focusUi();
    // As in gamePlay, the map is up before the run begins to rebuild its level.
    loadingMap_ = AbstractUI::make<LoadingMap>(uiContainer_, soundManager_);
    if (auto run = std::dynamic_pointer_cast<IGameRun>(game)) {
        run->gameReInit();
    } else {
        missing("the game run");
    }
}

// Order matters here: the run ends first, the totals are read from the result screen while it
// still exists, the game-over screen is built from them, and only then is the result screen
// destroyed.
void UIManager::gameOver(int code) {
    if (auto run = std::dynamic_pointer_cast<IGameRun>(game)) run->dispose();
    game.reset();
    const bool two = GameModel::playerCount() == 2;
    auto& result = two ? twoPScore_ : onePScore_;
    // The same object seen through its totals interface; null if there is no result screen or it
    // does not offer totals.
    auto totals = std::dynamic_pointer_cast<IResultScreen>(result);
    if (result) result->display(false);
    const char* next = two ? TWO_P_GAME_OVER : ONE_P_GAME_OVER;
    if (!rt::ClassRegistry::has(next)) {
        if (result) result->destroy();
        result.reset();
        return missing(next);
    }
    // Without totals the scores are 0. A one-player run uses total() and leaves the second score
    // at 0.
    const int one = totals ? (two ? totals->onePTotal() : totals->total()) : 0;
    const int second = totals && two ? totals->twoPTotal() : 0;
    if (two) {
        twoPGameOver_ = std::dynamic_pointer_cast<AbstractUI>(
            rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, int, int, int,
                                      std::shared_ptr<SoundManger>>(next, uiContainer_, one, second,
                                                                    code, soundManager_));
        current_ = twoPGameOver_;
    } else {
        onePGameOver_ = std::dynamic_pointer_cast<AbstractUI>(
            rt::ClassRegistry::create<std::shared_ptr<rt::Sprite>, int, int,
                                      std::shared_ptr<SoundManger>>(next, uiContainer_, one, code,
                                                                    soundManager_));
        current_ = onePGameOver_;
    }
    // The hidden result screen is released and freed: its key listener is already gone.
    if (result) result->destroy();
    result.reset();
}

void UIManager::returnToFirstUi(rt::Event&) {
    // After gameOver the run is already null and this is skipped; it matters when the player
    // leaves in the middle of a run.
    if (auto run = std::dynamic_pointer_cast<IGameRun>(game)) run->dispose();
    game.reset();
    (GameModel::playerCount() == 2 ? twoPGameOver_ : onePGameOver_).reset();
    buildMainMenu();
    soundManager_->creatUiMusic();
}

void UIManager::onKeyDown(rt::KeyboardEvent& event) {
    // Both Ctrl and Alt must be held; other key presses are ignored here.
    if (!event.ctrlKey() || !event.altKey()) return;
    if (event.keyCode() == 40) {
        rt::Log::write("total shapes in uiContainer.. " +
                       std::to_string(countFramesShapes(uiContainer_.get())));
    } else if (event.keyCode() == 38) {
        rt::Log::write("total all shapes in uiContainer.. " +
                       std::to_string(countAllShapes(uiContainer_.get())));
    }
}

// Adds up the children of every frame, breadth first, without counting the container itself. A
// clip with three frames that each show the same two children adds 6, yet each child is queued
// once. Visited clips are left stopped on the last frame they were sent to.
long UIManager::countFramesShapes(rt::DisplayObjectContainer* container) {
    if (!container) return 0;
    long count = 0;
    // Owning pointers are needed: changing a clip's frame can drop a child that is still waiting
    // in the queue.
    std::deque<std::shared_ptr<rt::DisplayObject>> queue;
    auto visit = [&](rt::DisplayObjectContainer& node) {
        // One set per node, shared by its frames, keeps a child that lasts over several frames
        // from being walked again for each.
        std::set<rt::DisplayObject*> found;
        auto take = [&] {
            count += node.numChildren();
            for (int i = 0; i < node.numChildren(); ++i) {
                const auto& child = node.getChildAt(i);
                if (found.insert(child.get()).second) queue.push_back(child);
            }
        };
        if (auto* clip = dynamic_cast<rt::MovieClip*>(&node)) {
            // Movie clip frames are numbered from 1, so the last one is totalFrames() itself.
            for (int f = 1; f <= clip->totalFrames() && count < kCountLimit; ++f) {
                clip->gotoAndStop(f);
                take();
            }
        } else {
            take();
        }
    };
    visit(*container);
    while (!queue.empty() && count < kCountLimit) {
        auto next = queue.front();
        queue.pop_front();
        if (auto* node = dynamic_cast<rt::DisplayObjectContainer*>(next.get())) visit(*node);
    }
    return count;
}

// Counts only what is on the display tree now, without changing frames. A container with two
// children, one of which holds three more, gives 1 + 2 + 3 = 6.
long UIManager::countAllShapes(rt::DisplayObjectContainer* container) {
    if (!container) return 0;
    // Starts at 1 for the container itself, which countFramesShapes leaves out.
    long count = 1;
    // Plain pointers are enough, as nothing in this walk alters the tree that owns the nodes.
    std::deque<rt::DisplayObjectContainer*> queue{container};
    while (!queue.empty() && count < kCountLimit) {
        auto* node = queue.front();
        queue.pop_front();
        for (int i = 0; i < node->numChildren(); ++i) {
            ++count;
            if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(node->getChildAt(i).get())) {
                queue.push_back(c);
            }
        }
    }
    return count;
}

}  // namespace tonvex
