/*
 * Fits the company-link button into the common life cycle: the constructor prepares and announces
 * it, the first set-up adds the mouse listeners, and a click goes on to Handler.
 */
#include "framework/localization/display/Copyright.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/Handler.h"
#include "framework/localization/PortalType.h"
#include "framework/localization/display/BindingDisplayEvent.h"

namespace framework {

Copyright::Copyright(std::shared_ptr<const rt::Timeline> timeline)
    : AbstractBindingDisplay(std::move(timeline), "Copyright") {
    makeButton();
    if (CountryInfo::Instance().portal() == PortalType::PORTAL_TYPE_DORRIN) setVisible(false);
    announce(BindingDisplayEvent::BINDING_DISPLAY_INIT);
    waitForStage();
}

void Copyright::initEvent(rt::Event*) {
    if (beginSetUp()) listenAsButton(true);
}

void Copyright::delEvent(rt::Event*) {
    // The mouse listeners go first, so the release is announced when they are off.
    listenAsButton(false);
    endRelease();
}

void Copyright::onClick() {
    Handler::OnClickCopyRightHandler();
}

}  // namespace framework
