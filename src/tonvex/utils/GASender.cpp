/*
 * Turns game moments into short event texts and passes them to the shared GoogleEvent instance,
 * asking VeltoSetting first when the event depends on a login.
 */
#include "tonvex/utils/GASender.h"

#include <exception>

#include "framework/systemTool/GoogleEvent.h"
#include "framework/systemTool/VeltoSetting.h"

namespace tonvex {

void GASender::sendMainScene() {
    framework::GoogleEvent::instance()->gaTrackEvent("mainscreen viewed");
}

void GASender::sendUserLoggedIn() {
    // Starts false so that an exception from the login check ends in sending nothing.
    bool loggedIn = false;
    try {
        loggedIn = framework::VeltoSetting::instance()->checkUserLogin();
    } catch (const std::exception&) {
        // No connection attempt was made (the services were never started): no user.
    }
    if (loggedIn) framework::GoogleEvent::instance()->gaTrackEvent("user logged in");
}

std::string GASender::modeText(const std::string& mode) {
    // The mode names differ from the reported words: "kill" gives "won weapon mode". An unlisted
    // mode leaves the word empty.
    std::string word;
    if (mode == "arcade") word = "arcade";
    if (mode == "kill") word = "weapon";
    if (mode == "collect") word = "collection";
    if (mode == "painting") word = "color";
    return "won " + word + " mode";
}

void GASender::sendModePlay(const std::string& mode) {
    framework::GoogleEvent::instance()->gaTrackEvent(modeText(mode));
}

}  // namespace tonvex
