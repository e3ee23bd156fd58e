#include "tonvex/ui/UILoading.h"

#include <exception>

#include "framework/Template/TextLoader.h"
#include "quillet/utils/Attach.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"
#include "tonvex/TonvexConst.h"

namespace tonvex {

UILoading::UILoading(const std::shared_ptr<rt::Sprite>& mainMc) : AbstractLoadingClass(mainMc) {
    readSex();
    mc_ = quillet::Attach::getMovieClip("UI_loading");
    mainMc->addChild(mc_);
    mc_->stop();
    bar_ = std::dynamic_pointer_cast<rt::MovieClip>(mc_->getChildByName("processBarMc"));
    mc_->addEventListener(rt::Event::ENTER_FRAME, this, &UILoading::onEnterFrame);
}

UILoading::~UILoading() = default;

void UILoading::readSex() {
    TonvexConst::SEX = "boy";
    try {
        auto so = rt::SharedObject::getLocal(TonvexConst::GAME_NAME);
        if (!so) return;
        const auto& record = so->data();
        if (record.is_object() && record.contains("sex") && record["sex"].is_string()) {
            TonvexConst::SEX = record["sex"].get<std::string>();
        }
        so->close();
    } catch (const std::exception& e) {
        rt::Log::write(std::string("game save not read: ") + e.what());
    }
}

void UILoading::onEnterFrame(rt::Event&) {
    if (!bar_) return;
    auto info = rt::LoaderInfo::movie();
    bar_->gotoAndStop(framework::TextLoader::percent(info->bytesLoaded(), info->bytesTotal()));
}

void UILoading::destroy() {
    if (!mc_) return;
    mc_->removeEventListener(rt::Event::ENTER_FRAME, this, &UILoading::onEnterFrame);
    if (auto* parent = mc_->parent()) parent->removeChild(mc_.get());
    mc_.reset();
    bar_.reset();
}

}  // namespace tonvex
