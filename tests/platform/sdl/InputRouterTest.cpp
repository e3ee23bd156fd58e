#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/InputRouter.h"
#include "platform/sdl/KeyMap.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

namespace {

using Outcome = sdl::InputRouter::Outcome;

struct Heard : rt::Object {
    std::vector<std::string> log;
    std::vector<rt::Point> at;
    void key(rt::KeyboardEvent& e) {
        log.push_back(e.type() + " " + std::to_string(e.keyCode()) + " " +
                      std::to_string(e.charCode()) + (e.shiftKey() ? " shift" : "") +
                      (e.ctrlKey() ? " ctrl" : ""));
    }
    void mouse(rt::MouseEvent& e) {
        log.push_back(e.type());
        at.push_back({e.stageX(), e.stageY()});
    }
    void touch(rt::TouchEvent& e) {
        log.push_back(e.type() + " " + std::to_string(e.touchPointID()));
        at.push_back({e.stageX(), e.stageY()});
    }
    void any(rt::Event& e) { log.push_back(e.type()); }
};

SDL_Event keyEvent(Uint32 type, SDL_Scancode sc, Uint16 mod = 0, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
    e.key.keysym.mod = mod;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class InputRouterTest : public testing::Test {
protected:
    void SetUp() override {
        stage = std::make_shared<rt::Stage>(700, 510);
        router = std::make_unique<sdl::InputRouter>(*stage);
        // 1200 x 600 window: the stage is 824 x 600 pixels from x = 188.
        router->setView(sdl::LetterBox(700, 510, 1200, 600), 1200, 600, 1200, 600);
    }
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<sdl::InputRouter> router;
    Heard heard;
};

// No key is kept back: Tab, Esc and F1 reach the stage as plain keys; auto-repeat comes as
// further key downs; modifiers travel with the key.
TEST_F(InputRouterTest, EveryKeyReachesTheStageAndRepeatsAsKeyDowns) {
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, &heard, &Heard::key);
    stage->addEventListener(rt::KeyboardEvent::KEY_UP, &heard, &Heard::key);
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F1));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 0, true));
    router->handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, KMOD_LSHIFT));
    router->handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_UP, KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"keyDown 9 9", "keyDown 27 27", "keyDown 112 0",
                                                   "keyDown 32 32", "keyDown 32 32", "keyUp 32 32",
                                                   "keyDown 68 68 shift", "keyDown 38 0 ctrl"}));
}

// Presses land where the picture shows the stage: through the pillar-box offset and scale, and
// through a high-DPI surface with twice the pixels of the window's units.
TEST_F(InputRouterTest, PointerPositionsMapThroughTheLetterBox) {
    stage->addEventListener(rt::MouseEvent::MOUSE_DOWN, &heard, &Heard::mouse);
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, &heard, &Heard::mouse);
    const double s = 600.0 / 510;
    router->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 188 + static_cast<int>(350 * s), 300));
    router->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 600, 300, SDL_BUTTON_RIGHT));

    router->setView(sdl::LetterBox(700, 510, 1200, 600), 600, 300, 1200, 600);
    router->handle(mouseButton(SDL_MOUSEBUTTONUP, 94, 0));
    ASSERT_EQ(heard.log, (std::vector<std::string>{"mouseDown", "mouseUp"}));
    EXPECT_NEAR(heard.at[0].x, 350, 1 / s);
    EXPECT_NEAR(heard.at[0].y, 255, 1e-9);
    EXPECT_NEAR(heard.at[1].x, 0, 1e-9);
    EXPECT_NEAR(heard.at[1].y, 0, 1e-9);
}

// Fingers are reported in the window's 0..1 range; they map into stage coordinates and get
// small ids that stay with the finger until it lifts.
TEST_F(InputRouterTest, TouchesMapIntoTheStageWithStableIds) {
    stage->addEventListener(rt::TouchEvent::TOUCH_BEGIN, &heard, &Heard::touch);
    stage->addEventListener(rt::TouchEvent::TOUCH_END, &heard, &Heard::touch);
    router->handle(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    router->handle(finger(SDL_FINGERDOWN, 42, 188.0f / 1200, 0.0f));
    router->handle(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    router->handle(finger(SDL_FINGERUP, 77, 0.5f, 0.5f));  // never went down: ignored
    router->handle(finger(SDL_FINGERUP, 42, 188.0f / 1200, 0.0f));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"touchBegin 1", "touchBegin 2", "touchEnd 1",
                                                   "touchEnd 2"}));
    // The window's centre is the stage's centre, give or take the bars' whole-pixel rounding.
    EXPECT_NEAR(heard.at[0].x, 350, 0.5);
    EXPECT_NEAR(heard.at[0].y, 255, 1e-3);
    EXPECT_NEAR(heard.at[1].x, 0, 1e-3);
}

// SDL follows each finger event with a mouse event from its touch mouse id; a finger press must
// reach the game once (a touch), while a real mouse press still arrives as a mouse press. The
// events go through SDL's own queue, as the window's loop reads them.
TEST_F(InputRouterTest, FingerPressArrivesOnceAsATouch) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const char* type :
         {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_END, rt::MouseEvent::MOUSE_DOWN,
          rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_MOVE})
        stage->addEventListener(type, &heard, &Heard::any);

    auto fromTouch = [](SDL_Event e) {
        if (e.type == SDL_MOUSEMOTION)
            e.motion.which = SDL_TOUCH_MOUSEID;
        else
            e.button.which = SDL_TOUCH_MOUSEID;
        return e;
    };
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 600;
    move.motion.y = 300;
    SDL_Event mirroredFinger = finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    mirroredFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    std::vector<SDL_Event> queued = {finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                                     fromTouch(move),
                                     fromTouch(mouseButton(SDL_MOUSEBUTTONDOWN, 600, 300)),
                                     finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
                                     fromTouch(mouseButton(SDL_MOUSEBUTTONUP, 600, 300)),
                                     mouseButton(SDL_MOUSEBUTTONDOWN, 600, 300),
                                     mirroredFinger,
                                     mouseButton(SDL_MOUSEBUTTONUP, 600, 300)};
    for (SDL_Event& e : queued) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    SDL_Event e;
    while (SDL_PollEvent(&e)) router->handle(e);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    EXPECT_EQ(heard.log, (std::vector<std::string>{"touchBegin", "touchEnd", "mouseDown", "mouseUp",
                                                   "click"}));
}

// Losing focus and minimising are one deactivate; restoring and regaining focus one activate.
TEST_F(InputRouterTest, FocusAndMinimiseBecomeOneDeactivateAndOneActivate) {
    stage->addEventListener(rt::Event::ACTIVATE, &heard, &Heard::any);
    stage->addEventListener(rt::Event::DEACTIVATE, &heard, &Heard::any);
    router->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    router->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    router->handle(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    router->handle(windowEvent(SDL_WINDOWEVENT_RESTORED));
    router->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(heard.log, (std::vector<std::string>{"activate", "deactivate", "activate"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(router->handle(quit), Outcome::Quit);
    EXPECT_EQ(router->handle(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)), Outcome::Redraw);
}

}  // namespace
