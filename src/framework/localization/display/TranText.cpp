/*
 * Shows the text frame that matches the current language. Construction stops the clip and waits
 * for the stage; initEvent then jumps to the language's frame and joins the language hub, whose
 * events repeat the jump. delEvent leaves the hub, and the destructor does so too.
 */
#include "framework/localization/display/TranText.h"

#include "framework/localization/CountryInfo.h"
#include "framework/localization/display/BindingDisplayEvent.h"
#include "framework/localization/display/Dispatcher.h"
#include "runtime/system/ClassRegistry.h"

namespace framework {

TranText::TranText(std::shared_ptr<const rt::Timeline> timeline)
    : AbstractBindingDisplay(std::move(timeline), "TranText") {
    stop();
    announce(BindingDisplayEvent::BINDING_DISPLAY_INIT);
    waitForStage();
}

TranText::~TranText() {
    // A clip freed while still on the stage leaves no entry on the hub.
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                                 &TranText::onLanguageChanged);
}

void TranText::initEvent(rt::Event*) {
    if (!beginSetUp()) return;
    gotoAndStop(CountryInfo::Instance().language());
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                              &TranText::onLanguageChanged);
}

void TranText::delEvent(rt::Event*) {
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                                 &TranText::onLanguageChanged);
    endRelease();
}

void TranText::destroy() {
    // Only a component that was set up has a release to end.
    if (isSetUp()) delEvent();
}

void TranText::onLanguageChanged(rt::Event&) {
    // The switch is read at each event, so turning it on or off needs no new listener; turning it
    // on does not move the clip until the next language change.
    if (change_) gotoAndStop(CountryInfo::Instance().language());
}

void TranText::registerClass() {
    // Lets the registry build this clip by name from a timeline, handing it back as the base
    // object type.
    rt::ClassRegistry::registerClass<std::shared_ptr<const rt::Timeline>>(
        CLASS_NAME, [](std::shared_ptr<const rt::Timeline> timeline) {
            return std::static_pointer_cast<rt::Object>(
                std::make_shared<TranText>(std::move(timeline)));
        });
}

}  // namespace framework
