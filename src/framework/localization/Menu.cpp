#include "framework/localization/Menu.h"

#include <exception>

#include "framework/localization/CountryInfo.h"
#include "runtime/ui/ContextMenu.h"

namespace framework {

Menu::Menu(rt::DisplayObject* target) : target_(target) {
    try {
        menu_ = rt::ContextMenu::create();
    } catch (const std::exception&) {
        failed_ = true;
        target_ = nullptr;
    }
}

Menu::~Menu() {
    destroy();
}

std::string Menu::caption() {
    return "MoreGame: " + CountryInfo::Instance().domain();
}

void Menu::destroy() {
    menu_.reset();
    target_ = nullptr;
}

}  // namespace framework
