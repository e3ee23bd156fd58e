/*
 * Keeps the more-games caption in step with the country row: it is taken at construction and again
 * on each language change, until destroy removes the listener.
 */
#include "framework/localization/Menu.h"

#include <exception>

#include "framework/localization/CountryInfo.h"
#include "framework/localization/display/Dispatcher.h"
#include "runtime/ui/ContextMenu.h"

namespace framework {

Menu::Menu(rt::DisplayObject* target) : target_(target) {
    try {
        menu_ = rt::ContextMenu::create();
    } catch (const std::exception&) {
        // Leaving early keeps listening_ false, so a later destroy has no listener to remove.
        failed_ = true;
        target_ = nullptr;
        return;
    }
    itemCaption_ = caption();
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                              &Menu::onLanguageChanged);
    listening_ = true;
}

void Menu::onLanguageChanged(rt::Event&) {
    itemCaption_ = caption();
}

Menu::~Menu() {
    destroy();
}

std::string Menu::caption() {
    return "MoreGame: " + CountryInfo::Instance().domain();
}

void Menu::destroy() {
    // The flag lets destroy run twice, as when the owner calls it and the destructor follows.
    if (listening_) {
        Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                                     &Menu::onLanguageChanged);
        listening_ = false;
    }
    menu_.reset();
    target_ = nullptr;
}

}  // namespace framework
