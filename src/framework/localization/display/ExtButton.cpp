/*
 * Runs a button whose click asks Handler for one of two links. Construction announces the
 * component and waits for the stage; initEvent then attaches the button listeners, and delEvent
 * detaches them before ending the release.
 */
#include "framework/localization/display/ExtButton.h"

#include "framework/localization/Handler.h"
#include "framework/localization/display/BindingDisplayEvent.h"

namespace framework {

ExtButton::ExtButton(std::shared_ptr<const rt::Timeline> timeline)
    : AbstractBindingDisplay(std::move(timeline), "ExtButton") {
    makeButton();
    announce(BindingDisplayEvent::BINDING_DISPLAY_INIT);
    waitForStage();
}

void ExtButton::initEvent(rt::Event*) {
    if (beginSetUp()) listenAsButton(true);
}

void ExtButton::delEvent(rt::Event*) {
    listenAsButton(false);
    endRelease();
}

void ExtButton::onClick() {
    // Any type other than "moregames" leads to this game's page.
    if (type_ == MOREGAMES) {
        Handler::OnClickMoreGames(position_);
    } else {
        Handler::OnClickThisGame(position_);
    }
}

}  // namespace framework
