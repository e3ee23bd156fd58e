/*
 * Renders a robot in its cloth to two bitmaps and uploads them as an avatar. make() opens the
 * screen, and a frame action on robotMc_ leads through dressAndRender() to cutBmd(), which fills
 * render_ and preview_. A save click asks canUpload() and then shows either the failure overlay or
 * the uploading overlay with a running sender, whose complete or error event swaps it for a result
 * overlay. Overlays sit on this screen's art and are answered through events there; closing the
 * screen itself is requested from the parent by an event.
 */
#include "tonvex/ui/avatar/SetAvatar.h"

#include <algorithm>
#include <stdexcept>

#include "framework/systemTool/MurelloSender.h"
#include "framework/systemTool/VeltoSetting.h"
#include "quillet/utils/Tools.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/system/ClassRegistry.h"
#include "tonvex/Root.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/avatar/ClothesPanel.h"
#include "tonvex/ui/avatar/UploadFailedScreen.h"
#include "tonvex/ui/avatar/UploadSucceddScreen.h"
#include "tonvex/ui/avatar/UploadingScrren.h"

namespace tonvex {

using framework::MurelloSender;

namespace {
// The panel is drawn a little larger than the pictures, so its rim falls outside them.
constexpr double RENDER_SCALE_TO = 154;
constexpr double PREVIEW_SCALE_TO = 52;
}  // namespace

std::shared_ptr<SetAvatar> SetAvatar::make(std::shared_ptr<rt::Sprite> parent, int robot, int cloth,
                                           std::shared_ptr<SoundManger> soundManager) {
    auto screen = std::make_shared<SetAvatar>(Key{}, std::move(parent), robot, cloth,
                                              std::move(soundManager));
    screen->open();
    return screen;
}

// The registry entry goes through make(), so a screen created by class name is opened as well and
// not just constructed.
void SetAvatar::registerClass() {
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, int, int,
                                     std::shared_ptr<SoundManger>>(
        CLASS_NAME, [](const std::shared_ptr<rt::Sprite>& parent, int robot, int cloth,
                       const std::shared_ptr<SoundManger>& sound) {
            return std::static_pointer_cast<rt::Object>(make(parent, robot, cloth, sound));
        });
}

// Out-of-range numbers are pulled to the nearest valid one: robot -1 becomes 0. Cloth may equal
// CLOTHES because 0 is the base look and the clothes count from 1.
SetAvatar::SetAvatar(Key, std::shared_ptr<rt::Sprite> parent, int robot, int cloth,
                     std::shared_ptr<SoundManger> soundManager)
    : AvatarPanel(std::move(parent), "UI_SetAvatar"),
      robot_(std::clamp(robot, 0, data::Cookie::ROBOTS - 1)),
      cloth_(std::clamp(cloth, 0, data::Cookie::CLOTHES)),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {}

SetAvatar::~SetAvatar() = default;

void SetAvatar::open() {
    button("backBt", rt::Listener(this, &SetAvatar::onBack));
    button("saveBt", rt::Listener(this, &SetAvatar::onSave));
    robotPanel_ = std::dynamic_pointer_cast<rt::Sprite>(art()->getChildByName("robotPanel"));
    robotMc_ =
        robotPanel_
            ? std::dynamic_pointer_cast<rt::MovieClip>(robotPanel_->getChildByName("robotMc"))
            : nullptr;
    if (!robotMc_) throw std::runtime_error("UI_SetAvatar lacks robotPanel.robotMc");
    // The robot child of the frame exists once the clip shows it; dress and render then.
    robotMc_->gotoAndStop(robot_ + 1);
    // Set before the action is added, because onRobotShown() ignores a call while this is false.
    dressPending_ = true;
    robotMc_->addFrameScript(robot_ + 1, this, &SetAvatar::onRobotShown);
}

void SetAvatar::onRobotShown() {
    if (!dressPending_) return;
    dressAndRender();
}

// Reached from the frame action, or from startUpload() when a save comes before any picture
// exists. Taking the action off and clearing the flag first keeps the other route from rendering a
// second time.
void SetAvatar::dressAndRender() {
    if (dressPending_ && robotMc_) robotMc_->addFrameScript(robot_ + 1, std::function<void()>());
    dressPending_ = false;
    if (released() || !robotMc_) return;
    // Body frames are the cloth number plus one: cloth 3 stands on frame 4.
    if (auto body = ClothesPanel::bodyOf(*robotMc_, robot_)) body->gotoAndStop(cloth_ + 1);
    cutBmd();
}

// Borrows the live robot panel for the pictures: it is moved to a temporary holder, scaled and
// drawn twice, then put back with its old size, position and depth.
void SetAvatar::cutBmd() {
    if (!robotPanel_) return;
    auto* home = robotPanel_->parent();
    // Read before the move, since adding the panel to the holder takes it out of its old parent.
    const int index = home ? home->getChildIndex(robotPanel_.get()) : -1;
    const double x = robotPanel_->x(), y = robotPanel_->y();
    const double w = robotPanel_->width(), h = robotPanel_->height();
    auto holder = std::make_shared<rt::Sprite>();
    // draw() renders a source without the source's own transform, so the scaling has to sit on a
    // child of what is drawn.
    holder->addChild(robotPanel_);
    robotPanel_->setX(0);
    robotPanel_->setY(0);
    robotPanel_->setWidth(RENDER_SCALE_TO);
    robotPanel_->setHeight(RENDER_SCALE_TO);
    render_ = std::make_shared<rt::BitmapData>(RENDER_SIZE, RENDER_SIZE, false, RENDER_BACKGROUND);
    render_->draw(*holder);
    // draw() has already copied the pixels, so resizing the panel for the preview leaves render_
    // as it is.
    robotPanel_->setWidth(PREVIEW_SCALE_TO);
    robotPanel_->setHeight(PREVIEW_SCALE_TO);
    preview_ = quillet::Tools::cutBmp(*holder, PREVIEW_SIZE, PREVIEW_SIZE, 1, 1, PREVIEW_SIZE,
                                      PREVIEW_SIZE);
    robotPanel_->setWidth(w);
    robotPanel_->setHeight(h);
    robotPanel_->setX(x);
    robotPanel_->setY(y);
    if (home && index >= 0) {
        // The old parent has one child fewer now. For the last of five children, index 4 meets
        // four remaining ones and the panel goes back on top.
        home->addChildAt(robotPanel_, std::min(index, home->numChildren()));
    }
    if (Root::__debug__ && art()) {
        auto shown = std::make_shared<rt::Bitmap>(render_);
        art()->addChild(shown);
        auto small = std::make_shared<rt::Bitmap>(preview_);
        // Puts the preview right below the large picture.
        small->setY(RENDER_SIZE);
        art()->addChild(small);
    }
}

// A portal that is not connected throws invalid_argument, which counts as not logged in; other
// exceptions pass to the caller.
bool SetAvatar::canUpload() {
    bool login = false;
    try {
        login = framework::VeltoSetting::instance()->checkUserLogin();
    } catch (const std::invalid_argument&) {
        quillet::Trace("||KFW||", "portal services not connected; no avatar upload");
    }
    return login && MurelloSender::isAvailable();
}

void SetAvatar::onSave(rt::Event&) {
    soundManager_->menuPress();
    if (released()) return;
    if (canUpload()) {
        // The overlay opens before the upload starts because the sender may answer within
        // startUpload(), and that answer closes the overlay. Opened afterwards, it would stay up.
        showUploading();
        // A save during a running upload starts no second one.
        if (!sender_) startUpload();
    } else {
        showFailed();
    }
}

void SetAvatar::onBack(rt::Event&) {
    // The parent's handler may destroy this screen here; soundManager_ is not cleared by that, so
    // the sound can still follow.
    closeScreen();
    soundManager_->menuPress();
}

void SetAvatar::closeScreen() {
    // Takes its own copy of the parent, as destroy() resets parent_ and may run inside the
    // dispatch.
    if (auto parent = this->parent()) parent->dispatchEvent(UIEventConst::CLOSE_SET_AVATAR_SCREEN);
}

void SetAvatar::showUploading() {
    if (!uploading_ && art()) uploading_ = std::make_shared<UploadingScrren>(art());
}

void SetAvatar::closeUploading() {
    if (uploading_) uploading_->destroy();
    uploading_.reset();
}

void SetAvatar::startUpload() {
    if (sender_ || released()) return;
    if (!render_) dressAndRender();
    // The local pointer keeps the sender alive until sendAvatar() returns, even when an answer
    // inside the call has emptied sender_.
    auto sender = std::make_shared<MurelloSender>();
    sender_ = sender;
    sender->addEventListener(MurelloSender::MURELLO_SENT_COMPLETE, this, &SetAvatar::onSent);
    sender->addEventListener(MurelloSender::MURELLO_SENT_ERROR, this, &SetAvatar::onSendError);
    // A refusal answers inside this call and drops the sender already.
    sender->sendAvatar(preview_, render_);
}

void SetAvatar::dropSender() {
    if (!sender_) return;
    // sender_ is emptied first, so a nested call returns at once, and the listeners go before
    // destroy() so that nothing it sends comes back here.
    auto sender = std::move(sender_);
    sender->removeEventListener(MurelloSender::MURELLO_SENT_COMPLETE, this, &SetAvatar::onSent);
    sender->removeEventListener(MurelloSender::MURELLO_SENT_ERROR, this, &SetAvatar::onSendError);
    sender->destroy();
}

void SetAvatar::onSent(rt::Event&) {
    dropSender();
    closeUploading();
    // One overlay at a time: a second would also add the close listener again.
    if (succeeded_ || !art()) return;
    succeeded_ = std::make_shared<UploadSucceddScreen>(art());
    art()->addEventListener(UIEventConst::CLOSE_UPLOAD_SUCCESS_SCREEN, this,
                            &SetAvatar::onCloseSucceeded);
}

void SetAvatar::onSendError(rt::Event&) {
    dropSender();
    closeUploading();
    showFailed();
}

// The overlay is given art() as its parent, so its close and try-again events are listened for
// there. closeFailed() has to take off both listeners added here.
void SetAvatar::showFailed() {
    if (failed_ || !art()) return;
    failed_ = std::make_shared<UploadFailedScreen>(art());
    art()->addEventListener(UIEventConst::CLOSE_UPLOAD_FAILED_SCREEN, this,
                            &SetAvatar::onCloseFailed);
    art()->addEventListener(UIEventConst::TRY_AGAIN_UPLOAD_AVATAR, this, &SetAvatar::onTryAgain);
}

// destroy() calls this with no overlay open as well, hence the check on failed_. Emptying the
// pointer lets showFailed() open a new overlay later.
void SetAvatar::closeFailed() {
    if (art()) {
        art()->removeEventListener(UIEventConst::CLOSE_UPLOAD_FAILED_SCREEN, this,
                                   &SetAvatar::onCloseFailed);
        art()->removeEventListener(UIEventConst::TRY_AGAIN_UPLOAD_AVATAR, this,
                                   &SetAvatar::onTryAgain);
    }
    if (failed_) failed_->destroy();
    failed_.reset();
}

void SetAvatar::closeSucceeded() {
    if (art()) {
        art()->removeEventListener(UIEventConst::CLOSE_UPLOAD_SUCCESS_SCREEN, this,
                                   &SetAvatar::onCloseSucceeded);
    }
    if (succeeded_) succeeded_->destroy();
    succeeded_.reset();
}

void SetAvatar::onCloseSucceeded(rt::Event&) {
    closeSucceeded();
    closeScreen();
}

void SetAvatar::onCloseFailed(rt::Event&) {
    // The overlay goes before the parent is told, since its answer may destroy the whole screen.
    closeFailed();
    closeScreen();
}

void SetAvatar::onTryAgain(rt::Event&) {
    // failed_ must be empty before the new attempt, or an error answered at once would find the
    // old overlay and show nothing new.
    closeFailed();
    showUploading();
    startUpload();
}

void SetAvatar::destroy() {
    if (released()) return;
    // The sender goes first, so no late answer can open a result overlay while the others are
    // being closed.
    dropSender();
    closeUploading();
    closeFailed();
    closeSucceeded();
    if (dressPending_ && robotMc_) robotMc_->addFrameScript(robot_ + 1, std::function<void()>());
    dressPending_ = false;
    // Comes last because it sets the flag tested at the top, which makes a second call do nothing.
    AvatarPanel::destroy();
}

}  // namespace tonvex
