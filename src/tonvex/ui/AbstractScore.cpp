/*
 * Shows the result of a level and carries the player on from it. initView collects the clips,
 * initListener finds the stage, and initData picks the won or lost look from the score code, has
 * the subclass fill its points and then unlocks clothes on the run totals, opening a tip when
 * something new was won. The button and the Space key both end in nextLevelFunc, which acts once
 * and calls the screen manager according to the code. The game is held weakly, so the code that
 * reads it copes with it being gone.
 */
#include "tonvex/ui/AbstractScore.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/utils/XmlReader.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/gameengine/Game.h"
#include "tonvex/gameengine/PersonPlayer.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/ui/UnlockTipScreen.h"
#include "tonvex/ui/mySimpleButton.h"
#include "tonvex/utils/GASender.h"

namespace tonvex {

namespace {

constexpr int kSpace = 32;
constexpr const char* kPlaceholder = "[X]/[X]";
constexpr const char* kTitleChildren[] = {"title",  "title2", "title3",
                                          "title4", "title5", "title6"};

// 0 stands for an unknown mode; initView then leaves the mode clips on the frame they have.
int modeFrame(const std::string& mode) {
    if (mode == "arcade") return 1;
    if (mode == "kill") return 2;
    if (mode == "collect") return 3;
    if (mode == "painting") return 4;
    return 0;
}

int difficultyFrame(const std::string& difficulty) {
    if (difficulty == "normal") return 2;
    if (difficulty == "hard") return 3;
    return 1;
}

// Cloth k of `robot` when `total` reaches its threshold and it is still locked.
void unlockFor(int robot, int total, int cloth, std::vector<int>& into) {
    auto& cookie = data::Cookie::instance();
    // Clothes count from 1 but the threshold table from 0, so cloth 3 is checked against
    // UNLOCK_SCORE[2].
    const auto k = static_cast<std::size_t>(cloth - 1);
    // Only clothes that were still locked are listed, so a total that passed a threshold in an
    // earlier level does not announce the same cloth again.
    if (total >= TonvexConst::UNLOCK_SCORE[k] && !cookie.isAvatarEnable(robot, cloth)) {
        into.push_back(cloth);
        cookie.unlockAvatar(robot, cloth);
    }
}

}  // namespace

AbstractScore::AbstractScore(const Key& key, std::shared_ptr<rt::Sprite> root, int code,
                             const std::shared_ptr<rt::Object>& game,
                             std::shared_ptr<SoundManger> soundManager)
    : AbstractLinksUI(key, std::move(root)),
      code_(code),
      game_(std::dynamic_pointer_cast<Game>(game)),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {}

AbstractScore::~AbstractScore() = default;

UnlockClothData AbstractScore::unlockCloth(int robot1, int total1, std::optional<int> robot2,
                                           int total2) {
    UnlockClothData data;
    data.robot1Id = robot1;
    data.robot2Id = robot2.value_or(0);
    for (int cloth = 1; cloth <= data::Cookie::CLOTHES; ++cloth) {
        unlockFor(robot1, total1, cloth, data.unlockedClothes1);
        if (robot2) unlockFor(*robot2, total2, cloth, data.unlockedClothes2);
    }
    // One flush after the loop saves the unlocks of both players together.
    data::Cookie::instance().flush();
    return data;
}

int AbstractScore::shownNumber(const std::shared_ptr<rt::TextField>& field) {
    return field ? rt::XmlReader::toInt(field->text()) : 0;
}

// Gives null when the game is gone or has fewer human players than index + 1; runUnlock then
// counts that player's total as 0.
std::shared_ptr<PersonPlayer> AbstractScore::humanPlayer(std::size_t index) const {
    auto game = game_.lock();
    if (!game || index >= game->personalPlayers.size()) return nullptr;
    return game->personalPlayers[index];
}

std::shared_ptr<rt::TextField> AbstractScore::text(const char* name) const {
    return childText(*_mc, name);
}

std::shared_ptr<rt::MovieClip> AbstractScore::clip(const char* name) const {
    return childClip(*_mc, name);
}

void AbstractScore::init() {
    setMc(artName());
}

void AbstractScore::initView() {
    moregames_ = clip("moregames");
    simpleButtons.push_back(mySimpleButton::make(moregames_));
    title_ = clip("title");
    title_->stop();
    // The script is set for 1 and 2, the two frames initData chooses between, and must be in place
    // before initData moves the title, so that the level number is filled in for either result.
    title_->addFrameScript(1, this, &AbstractScore::setdata);
    title_->addFrameScript(2, this, &AbstractScore::setdata);
    nextLevel_ = clip("nextLevel");
    restart_ = clip("restartBtn");
    // Not kept: each wrapper lives with its clip's listeners.
    mySimpleButton::make(nextLevel_);
    mySimpleButton::make(restart_);
    dressUp_ = clip("dressUpBtn");
    dressUp_->stop();
    dressUp_->setButtonMode(true);
    dressUp_->setMouseChildren(false);
    bonus_ = clip("bonus_txt");
    modePic_ = clip("modePic");
    textMode_ = clip("text_mode");
    p1head_ = clip("p1head");
    if (twoPlayers()) {
        p2head_ = clip("p2head");
        // The starting frame for two players; it stays only when modeFrame does not know the mode,
        // since a known mode overrides it just below.
        modePic_->gotoAndStop(1);
    }
    if (const int frame = modeFrame(GameModel::gameMode())) {
        modePic_->gotoAndStop(frame);
        textMode_->gotoAndStop(frame);
    }
    findPointTexts();
}

void AbstractScore::listen(bool on) {
    using rt::MouseEvent;
    for (const auto& button : {nextLevel_, restart_}) {
        bind(on, button, MouseEvent::MOUSE_DOWN, this, &AbstractScore::onGoOn);
    }
    bind(on, dressUp_, MouseEvent::MOUSE_DOWN, this, &AbstractScore::onDressUp);
    bind(on, moregames_, MouseEvent::MOUSE_DOWN, this, &AbstractScore::onMoreGames);
    for (const auto& button : {nextLevel_, restart_, dressUp_, moregames_}) {
        bind(on, button, MouseEvent::MOUSE_OVER, this, &AbstractScore::onTouch);
    }
}

void AbstractScore::initListener() {
    listen(true);
    auto stage = TonvexConst::STAGE.lock();
    // Falls back to the stage the root is on when the global one is not set. The stage used is
    // remembered in stage_, so that the key listener is later removed from the same object it was
    // added to.
    if (!stage && _root && _root->stage()) {
        stage = std::static_pointer_cast<rt::Stage>(_root->stage()->strongRef());
    }
    stage_ = stage;
    if (stage)
        stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, this, &AbstractScore::onKeyDown);
}

void AbstractScore::delListener() {
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &AbstractScore::onKeyDown);
    }
    stage_.reset();
    listen(false);
    if (title_) {
        // Empty functions replace the setdata scripts, so the title clip no longer calls into this
        // screen once it is released.
        title_->addFrameScript(1, std::function<void()>());
        title_->addFrameScript(2, std::function<void()>());
    }
}

void AbstractScore::initData() {
    if (!twoPlayers()) {
        // stage_ was set by initListener, which the template runs before initData; without a stage
        // both events are skipped.
        if (auto stage = stage_.lock()) {
            stage->dispatchEvent("Hide_Control");
            stage->dispatchEvent("Show_Inter");
        }
    }
    GASender::sendModePlay(GameModel::gameMode());
    // Codes 1 and 2 are wins and show nextLevel; the others show restart instead. Both buttons
    // share one handler, so the code, not the button, decides what happens next.
    const bool won = code_ == 1 || code_ == 2;
    title_->gotoAndStop(won ? 1 : 2);
    nextLevel_->setVisible(won);
    restart_->setVisible(!won);
    bonus_->gotoAndStop(difficultyFrame(GameModel::difficulty()));
    fillPoints();
    p1head_->gotoAndStop(GameModel::onePRobot() + 1);
    if (p2head_) p2head_->gotoAndStop(GameModel::twoPRobot() + 1);
    runUnlock();
}

// Puts the level number into whichever title texts exist at the moment. On level 3 of 10,
// "[X]/[X]" becomes "3 / 10". Once replaced, the placeholder is no longer found, so running this
// again on the same text changes nothing.
void AbstractScore::setdata() {
    if (!title_) return;
    const std::string level =
        std::to_string(GameModel::currentLevel()) + " / " + std::to_string(GameModel::levels());
    for (const char* name : kTitleChildren) {
        // The text is looked for as the first child of a named holder. Names that are absent,
        // empty holders and children that are not text fields are skipped rather than treated as
        // errors.
        auto holder =
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(title_->getChildByName(name));
        if (!holder || holder->numChildren() == 0) continue;
        auto field = std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
        if (!field) continue;
        std::string content = field->text();
        const auto at = content.find(kPlaceholder);
        if (at == std::string::npos) continue;
        content.replace(at, std::char_traits<char>::length(kPlaceholder), level);
        field->setText(content);
    }
}

void AbstractScore::runUnlock() {
    auto one = humanPlayer(0);
    const int total1 = one ? one->totalPoint() : 0;
    if (!twoPlayers()) {
        auto data = unlockCloth(GameModel::onePRobot(), total1);
        if (!data.unlockedClothes1.empty()) openTip(data, true);
        return;
    }
    auto two = humanPlayer(1);
    auto data = unlockCloth(GameModel::onePRobot(), total1, GameModel::twoPRobot(),
                            two ? two->totalPoint() : 0);
    // At most one tip opens by itself. When both players have won clothes it opens on player 1,
    // and the data handed over still carries player 2's list.
    if (!data.unlockedClothes1.empty()) {
        openTip(data, true);
    } else if (!data.unlockedClothes2.empty()) {
        openTip(data, false);
    }
}

void AbstractScore::openTip(const UnlockClothData& data, bool onPlayer1) {
    auto game = game_.lock();
    std::vector<std::shared_ptr<PersonPlayer>> players;
    if (game) players = game->personalPlayers;
    tip_ = UnlockTipScreen::make(_mc, players, data, !twoPlayers(), onPlayer1, soundManager_);
    // tip_ keeps just the latest tip, while tips_ keeps each one opened, so that destroy can reach
    // the earlier ones too.
    tips_.push_back(tip_);
}

void AbstractScore::onDressUp(rt::Event&) {
    // After the release _mc is null and there is nothing to open a tip on.
    if (released()) return;
    UnlockClothData data;
    data.robot1Id = GameModel::onePRobot();
    if (twoPlayers()) data.robot2Id = GameModel::twoPRobot();
    openTip(data, true);
    soundManager_->menuPress();
}

void AbstractScore::nextLevelFunc() {
    // The button and Space can both arrive for the same result; the flag lets only the first
    // through, so the manager is not told twice to restart or end the run.
    if (goneOn_) return;
    goneOn_ = true;
    auto game = game_.lock();
    // The locked pointers keep the game and the manager alive for the length of the call, even if
    // the call drops other owners.
    auto manager = game ? game->uiManager.lock() : nullptr;
    // The manager hides or releases this screen; the dispatch running this
    // handler holds it.
    if (manager) {
        // Codes 1 and 3 go on playing, with the argument true for a retry; codes 2 and 4 end the
        // run, passed on as 2 for a win and 1 for a loss.
        switch (code_) {
            case 1:
                manager->gameReStart(false);
                break;
            case 2:
                manager->gameOver(2);
                break;
            case 3:
                manager->gameReStart(true);
                break;
            case 4:
                manager->gameOver(1);
                break;
            default:
                break;
        }
    }
    // A screen that was only hidden would still hear Space, so the key listener goes here. If the
    // manager destroyed the screen, delListener has already emptied stage_ and this does nothing.
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, this, &AbstractScore::onKeyDown);
    }
}

void AbstractScore::onGoOn(rt::Event& event) {
    auto* button = dynamic_cast<rt::DisplayObject*>(event.currentTarget());
    // One of the two buttons is hidden by initData; a press reported for a hidden one is ignored.
    if (!button || !button->visible()) return;
    nextLevelFunc();
    soundManager_->menuPress();
}

void AbstractScore::onKeyDown(rt::KeyboardEvent& event) {
    if (event.keyCode() == kSpace) nextLevelFunc();
}

void AbstractScore::onTouch(rt::Event&) {
    soundManager_->menuTouch();
}

void AbstractScore::onMoreGames(rt::Event&) {
    soundManager_->menuPress();
}

void AbstractScore::destroy() {
    if (released()) return;
    // The tip screens' art goes with this art; they store no cloth.
    for (const auto& tip : tips_) tip->dropWithParent();
    tips_.clear();
    tip_.reset();
    AbstractLinksUI::destroy();
    moregames_.reset();
}

}  // namespace tonvex
