/*
 * Registers two credits screens that differ in their name and robot, and the shared back button
 * that both place by its symbol name.
 */
#include "art/screens/CreditsArt.h"

#include <string>

#include "art/screens/ScreenArt.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"

namespace art {

namespace {

void registerCredits(const std::string& sex, int robot) {
    auto t = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    t->place(1, ScreenArt::at("bg", ScreenArt::backdrop(), depth++, 0, 0));
    t->place(1, ScreenArt::at("titleText", ScreenArt::title("Credits", 48), depth++, 0, 24));
    t->place(1, ScreenArt::at("panel", ScreenArt::panel(420, 200), depth++, 140, 110));
    const char* lines =
        "Tonvex\n\nGame design and code: the Tonvex team\nArt: drawn in code, vector by "
        "vector\nMusic and sounds: synthesised in code\n\nThank you for playing!";
    t->place(1, ScreenArt::at("lines", ScreenArt::text(lines, 15, ScreenArt::INK, 380), depth++,
                              160, 138));
    const std::string robotName = "_r" + std::to_string(robot) + "_Down";
    // The robot is optional. If its symbol, such as "_r0_Down", is not registered by now, the
    // screen is built without it, so the robots have to be registered before the credits. The
    // check runs once, at registration, not each time the screen opens.
    if (rt::Library::has(robotName)) {
        t->place(1, ScreenArt::at("robot", robotName, depth++, 317, 356, 2.2));
    }
    t->place(1, ScreenArt::at("back", "BackBt", depth++, ScreenArt::MARGIN, 450));
    rt::Library::registerSymbol("UI_CREDITS" + sex,
                                [t] { return std::make_shared<rt::MovieClip>(t); });
}

}  // namespace

void CreditsArt::registerSymbols() {
    // Calls create() each time, so two screens never share one button.
    rt::Library::registerSymbol("BackBt",
                                [] { return ScreenArt::button("Back", 160, 40).create(); });
    registerCredits("boy", 0);
    registerCredits("girl", 1);
}

}  // namespace art
