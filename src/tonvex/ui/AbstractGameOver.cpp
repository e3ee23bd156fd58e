/*
 * Builds and runs the end-of-run screen for both player counts. The base template runs init,
 * initView, initListener and initData in turn; the art's name depends on whether the run was
 * completed and on a suffix from the subclass, which also finds and fills its own totals. Later
 * steps rely on the clips that initView stores. Leaving by the back button resets the game model,
 * releases the screen and then asks the root for the settings screen.
 */
#include "tonvex/ui/AbstractGameOver.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/ui/FallSnow.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/mySimpleButton.h"
#include "tonvex/utils/AwardSender.h"

namespace tonvex {

AbstractGameOver::AbstractGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int code,
                                   std::shared_ptr<SoundManger> soundManager)
    : AbstractLinksUI(key, std::move(root)),
      code_(code),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {}

AbstractGameOver::~AbstractGameOver() = default;

std::shared_ptr<rt::MovieClip> AbstractGameOver::clip(const char* name) const {
    return childClip(*_mc, name);
}

std::shared_ptr<rt::TextField> AbstractGameOver::totalText(const char* name) const {
    auto field = childText(*_mc, name);
    field->setSelectable(false);
    return field;
}

void AbstractGameOver::init() {
    setMc(std::string(complete() ? "UI_CONGRATULATIONS" : "UI_GAMEOVER") + formSuffix());
    soundManager_->creatOverUiMusic();
}

void AbstractGameOver::initView() {
    moregames_ = clip("moregames");
    simpleButtons.push_back(mySimpleButton::make(moregames_));
    back_ = clip("back");
    simpleButtons.push_back(mySimpleButton::make(back_));
    p1head_ = clip("p1head");
    if (twoPlayers()) p2head_ = clip("p2head");
    findTotals();
    if (complete()) {
        snow_ = std::make_shared<FallSnow>(_mc);
        snow_->start();
        gameComplete_ = clip("txt_gameComplete");
        // The text clip has a frame per difficulty: hard shows frame 3, normal frame 2, and every
        // other value falls to frame 1.
        const std::string& d = GameModel::difficulty();
        gameComplete_->gotoAndStop(d == "hard" ? 3 : d == "normal" ? 2 : 1);
    }
    if (!twoPlayers()) {
        if (auto stage = TonvexConst::STAGE.lock()) {
            stage->dispatchEvent("Hide_Control");
            stage->dispatchEvent("Show_Inter");
        }
    }
}

void AbstractGameOver::listen(bool on) {
    using rt::MouseEvent;
    bind(on, back_, MouseEvent::MOUSE_DOWN, this, &AbstractGameOver::onBack);
    bind(on, moregames_, MouseEvent::MOUSE_DOWN, this, &AbstractGameOver::onMoreGames);
    for (const auto& button : {back_, moregames_}) {
        bind(on, button, MouseEvent::MOUSE_OVER, this, &AbstractGameOver::onTouch);
    }
}

void AbstractGameOver::initListener() {
    listen(true);
}

void AbstractGameOver::delListener() {
    listen(false);
}

void AbstractGameOver::initData() {
    fillTotals();
    // Robot numbers count from 0 and frames from 1, so robot 0 shows frame 1.
    p1head_->gotoAndStop(GameModel::onePRobot() + 1);
    if (p2head_) p2head_->gotoAndStop(GameModel::twoPRobot() + 1);
    if (complete()) AwardSender::sendAwardOnComplete();
    AwardSender::sendScore(highScore());
}

void AbstractGameOver::display(bool show) {
    AbstractLinksUI::display(show);
    if (show && snow_) snow_->reAddDisPlay();
}

void AbstractGameOver::onBack(rt::Event&) {
    GameModel::init();
    destroy();
    // destroy() drops the art but leaves _root set, so the event can still be sent after the
    // release.
    if (_root) _root->dispatchEvent(UIEventConst::GAME_SETTING);
    soundManager_->menuPress();
}

void AbstractGameOver::onTouch(rt::Event&) {
    soundManager_->menuTouch();
}

void AbstractGameOver::onMoreGames(rt::Event&) {
    soundManager_->menuPress();
}

void AbstractGameOver::destroy() {
    if (released()) return;
    // The snow was built on _mc, so it is taken down while this screen still holds that clip; the
    // base destroy lets go of it.
    if (snow_) snow_->deleSnow();
    snow_.reset();
    AbstractLinksUI::destroy();
    moregames_.reset();
}

}  // namespace tonvex
