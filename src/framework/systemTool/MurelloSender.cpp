/*
 * Checks the portal services, hands them a picture and turns their reply into one of two events.
 * Each upload method records the upload kind, runs the check and passes the services a handler,
 * then starts a time-out. The reply and the time-out race: whichever comes first sets ended_, and
 * the other finds it set and reports nothing. A successful reply also fills the item id and type,
 * from which the address getters build their result.
 */
#include "framework/systemTool/MurelloSender.h"

#include <stdexcept>

#include "framework/direvaruzi/DirevAruziServices.h"
#include "framework/direvaruzi/UploadAnswer.h"
#include "framework/systemTool/VeltoSetting.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/utils/Timer.h"
#include "runtime/utils/XmlReader.h"

namespace framework {

using direvaruzi::DirevAruziServices;

MurelloSender::MurelloSender() = default;

MurelloSender::~MurelloSender() {
    stopTimer();
}

// Tests exists() first because instance() would create the settings object merely to answer this
// question.
bool MurelloSender::debug() {
    return VeltoSetting::exists() && VeltoSetting::instance()->isDebug();
}

bool MurelloSender::isAvailable() {
    return DirevAruziServices::getInstance()->isAvailable(DirevAruziServices::Service::Album);
}

bool MurelloSender::serviceCheck() const {
    if (VeltoSetting::__SKIP_VELTO_SDK__) {
        quillet::Trace("||KFW||", "send_Error: __SKIP_VELTO_SDK__ == true");
        return false;
    }
    auto services = DirevAruziServices::getInstance();
    if (services->isGuest()) {
        quillet::Trace("||KFW||", "not loggin");
        return false;
    }
    // Reads avatar_ to pick the service to test, so callers must set that flag before calling this
    // check.
    if (avatar_ && !services->isAvailable(DirevAruziServices::Service::Avatar)) {
        quillet::Trace("||KFW||", "AvatarService is unAvailable");
        return false;
    }
    if (!avatar_ && !services->isAvailable(DirevAruziServices::Service::Album)) {
        quillet::Trace("||KFW||", "AlbumService is unAvailable");
        return false;
    }
    return true;
}

// The error event goes out before the upload method returns false, so a listener must be attached
// before the upload is called. No timer is started on this path.
bool MurelloSender::refuse() {
    dispatchEvent(MURELLO_SENT_ERROR);
    return false;
}

std::function<void(int, const direvaruzi::UploadAnswer&)> MurelloSender::answerHandler() {
    // The services may hold the handler longer than this sender lives. The weak token is tested
    // before any member is touched, and the strong reference keeps the sender alive if a listener
    // drops it during the event.
    std::weak_ptr<void> alive = aliveToken();
    return [this, alive](int request, const direvaruzi::UploadAnswer& answer) {
        if (alive.expired()) return;
        auto hold = strongRef();
        onAnswer(request, answer);
    };
}

bool MurelloSender::sendAvatar(const std::shared_ptr<rt::BitmapData>& preview,
                               const std::shared_ptr<rt::BitmapData>& render) {
    (void)preview;  // only the render is uploaded
    // Thrown before avatar_ changes, so a rejected call leaves the sender's state alone and sends
    // no event.
    if (!render) throw std::invalid_argument("rendering image can't be null!");
    avatar_ = true;
    if (!serviceCheck()) return refuse();
    started(DirevAruziServices::getInstance()->saveBitmapData(render, answerHandler()));
    return true;
}

bool MurelloSender::send(const std::shared_ptr<rt::BitmapData>& preview,
                         const std::shared_ptr<rt::BitmapData>& render, int quality,
                         const std::string& title, const std::string& description) {
    if (!preview || !render) {
        throw std::invalid_argument("preview image or rendering image can't be null!");
    }
    avatar_ = false;
    if (!serviceCheck()) return refuse();
    started(DirevAruziServices::getInstance()->addItem(render, preview, answerHandler(), quality,
                                                       title, description));
    return true;
}

bool MurelloSender::sendAvatarByMc(const std::shared_ptr<rt::DisplayObject>& mc) {
    if (!mc) throw std::invalid_argument("rendering image can't be null!");
    avatar_ = true;
    if (!serviceCheck()) return refuse();
    started(DirevAruziServices::getInstance()->saveDrawable(mc, answerHandler()));
    return true;
}

void MurelloSender::started(int request) {
    if (released_) return;
    ended_ = false;
    stopTimer();
    // Runs once, after 30 * 1000 = 30000 ms. Any timer of an earlier upload was stopped just
    // above, so at most one is active.
    timer_ = std::make_shared<rt::Timer>(MAX_CONNECT_TIME * 1000.0, 1);
    timer_->addEventListener(rt::TimerEvent::TIMER, this, &MurelloSender::onTimeout);
    timer_->start();
    if (debug()) quillet::Trace("||KFW||", "callbackID", request);
}

// Can be called repeatedly: without a timer it returns at once. The listener is removed before the
// reference is dropped, so the timer can't call back into this sender.
void MurelloSender::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListener(rt::TimerEvent::TIMER, this, &MurelloSender::onTimeout);
    timer_.reset();
}

void MurelloSender::onTimeout(rt::Event&) {
    stopTimer();
    if (ended_) return;
    // Set before the event, so a listener that asks waiting() already gets false, and a reply
    // arriving afterwards is only logged.
    ended_ = true;
    dispatchEvent(MURELLO_SENT_ERROR);
    if (debug()) quillet::Trace("||KFW||", "Upload of album item failed due to TimeOut");
}

void MurelloSender::onAnswer(int, const direvaruzi::UploadAnswer& answer) {
    if (released_) return;
    if (ended_) {
        quillet::Trace("||KFW||", "late answer of the avatar service: " + answer.errorMessage);
        return;
    }
    ended_ = true;
    // The answer decides the upload; the time-out has nothing left to do.
    stopTimer();
    if (!answer.success) {
        dispatchEvent(MURELLO_SENT_ERROR);
        if (debug()) {
            quillet::Trace("||KFW||", "Upload of album item failed due to " + answer.errorMessage);
        }
        return;
    }
    // The ids are stored before the completion event so that its listeners can already ask for the
    // addresses. If the text can't be parsed, the ids keep their former values and completion is
    // still reported.
    if (auto doc = rt::XmlReader::parse(answer.xml, "avatar service answer")) {
        pugi::xml_node result = doc->child("result");
        // Accepts result either as the root element or one level below it, as in
        // <answer><result><id>7</id></result></answer>.
        if (!result) result = doc->document_element().child("result");
        itemId_ = rt::XmlReader::nestedText(result, "id");
        itemType_ = rt::XmlReader::nestedText(result, "type");
    }
    dispatchEvent(MURELLO_SENT_COMPLETE);
    if (!debug()) return;
    quillet::Trace("||KFW||", "onAlbumItemSaved");
    quillet::Trace("\tsuccess: true");
    quillet::Trace("\txml: " + answer.xml);
    quillet::Trace("\terrorMessage: " + answer.errorMessage);
    for (const auto& [field, value] : answer.extra) quillet::Trace("\t" + field + ": " + value);
    quillet::Trace("id:", itemId_);
    quillet::Trace("type:", itemType_);
    if (avatar_) {
        const std::string active = DirevAruziServices::getInstance()->getActiveAvatarID({});
        quillet::Trace("||KFW||", "getActiveAvatarID", active);
    }
}

std::string MurelloSender::itemUrl(const std::string& kind) const {
    if (itemId_.empty()) return "";
    const std::string base = debug() ? STAGING_URL : LIVE_URL;
    // For an avatar with id 57, the preview path after the base is gm/pb/1/preview/57; an album
    // item has 2 in place of 1.
    return base + "gm/pb/" + (avatar_ ? "1/" : "2/") + kind + "/" + itemId_;
}

std::string MurelloSender::previewUrl() const {
    return itemUrl("preview");
}

std::string MurelloSender::renderingUrl() const {
    return itemUrl("rendering");
}

// Both flags are needed: released_ makes started() and onAnswer() return early, while ended_ turns
// waiting() false.
void MurelloSender::destroy() {
    if (released_) return;
    released_ = true;
    ended_ = true;
    stopTimer();
}

}  // namespace framework
