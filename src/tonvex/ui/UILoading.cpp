/*
 * Puts the loading art on the main clip and moves its bar once per frame to the percentage of
 * bytes loaded. The constructor starts this and destroy() ends it.
 */
#include "tonvex/ui/UILoading.h"

#include "framework/Template/TextLoader.h"
#include "quillet/utils/Attach.h"
#include "runtime/display/LoaderInfo.h"
#include "runtime/display/MovieClip.h"
#include "runtime/events/Event.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/GameSave.h"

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
    const auto sex = data::GameSave::read("sex", "game save");
    // Anything but a stored string, such as no saved value, gives "boy".
    TonvexConst::SEX = sex.is_string() ? sex.get<std::string>() : "boy";
}

void UILoading::onEnterFrame(rt::Event&) {
    // Null when the art has no movie clip named "processBarMc"; the screen then shows without
    // progress.
    if (!bar_) return;
    auto info = rt::LoaderInfo::movie();
    bar_->gotoAndStop(framework::TextLoader::percent(info->bytesLoaded(), info->bytesTotal()));
}

void UILoading::destroy() {
    // mc_ doubles as the alive flag, so a second call does nothing.
    if (!mc_) return;
    mc_->removeEventListener(rt::Event::ENTER_FRAME, this, &UILoading::onEnterFrame);
    if (auto* parent = mc_->parent()) parent->removeChild(mc_.get());
    mc_.reset();
    bar_.reset();
}

}  // namespace tonvex
