/*
 * Checks that typed events survive copying and print in a fixed text form. Cloning goes through
 * the base class, so the tests cast each result back to the subclass: a copy made as a plain event
 * gives null there and stops the test before its fields are read. Field values are mostly chosen
 * to differ from one another, so that swapped constructor arguments or a field left out of a clone
 * show up.
 */
#include <gtest/gtest.h>

#include "runtime/events/ErrorEvent.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/IOErrorEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/NetStatusEvent.h"
#include "runtime/events/StatusEvent.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/events/TouchEvent.h"

namespace {

using rt::Event;

// Re-dispatching a received event sends a clone; the clone must keep the subclass fields.
TEST(EventClasses, RedispatchedCloneKeepsSubclassFields) {
    // The event passes through two dispatchers. The first one's listener forwards a clone to the
    // second, whose listener clones it again, so a field lost in either copy is missing at the
    // end. Keeping a clone also leaves the test with an event of its own to inspect after both
    // dispatches are over.
    rt::EventDispatcher first, second;
    std::shared_ptr<rt::KeyboardEvent> received;
    second.addEventListener("keyDown", rt::Listener::fromFunction([&](Event& e) {
                                received = std::dynamic_pointer_cast<rt::KeyboardEvent>(e.clone());
                            }));
    first.addEventListener(
        "keyDown", rt::Listener::fromFunction([&](Event& e) { second.dispatchEvent(e.clone()); }));
    // The arguments after the type are bubbles, cancelable, character code, key code, then ctrl,
    // alt and shift. Codes 97 and 65 differ, and alt alone is false among the modifiers, so a
    // mix-up fails a check below.
    first.dispatchEvent(
        std::make_shared<rt::KeyboardEvent>("keyDown", true, false, 97, 65, true, false, true));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->keyCode(), 65);
    EXPECT_EQ(received->charCode(), 97u);
    EXPECT_TRUE(received->ctrlKey());
    EXPECT_FALSE(received->altKey());
    EXPECT_TRUE(received->shiftKey());
    EXPECT_TRUE(received->bubbles());

    // This event lives on the stack and is not dispatched; clone() still has to return a
    // separately owned object of the same subclass.
    auto status =
        rt::NetStatusEvent("netStatus", false, false, {"SharedObject.Flush.Failed", "error"});
    auto copy = std::dynamic_pointer_cast<rt::NetStatusEvent>(status.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->info().code, "SharedObject.Flush.Failed");
    EXPECT_EQ(copy->info().level, "error");
    auto io = rt::IOErrorEvent("ioError", false, false, "Error #2032");
    auto ioCopy = std::dynamic_pointer_cast<rt::IOErrorEvent>(io.clone());
    ASSERT_TRUE(ioCopy);
    EXPECT_EQ(ioCopy->text(), "Error #2032");
}

// None of these events has been dispatched, yet each prints eventPhase=2, the value a new event
// starts with. Defaults show as well: a focus event built from its type alone bubbles, a timer
// event does not. Whole numbers print without a decimal part, so the local point {1.5, 2} gives
// localX=1.5 and localY=2.
TEST(EventClasses, TextForms) {
    struct Case {
        std::shared_ptr<Event> e;
        const char* text;
    } cases[] = {
        {std::make_shared<rt::KeyboardEvent>("keyDown", true, false, 32, 32),
         "[KeyboardEvent type=\"keyDown\" bubbles=true cancelable=false eventPhase=2 charCode=32 "
         "keyCode=32 keyLocation=0 ctrlKey=false altKey=false shiftKey=false]"},
        {std::make_shared<rt::TimerEvent>("timer"),
         "[TimerEvent type=\"timer\" bubbles=false cancelable=false eventPhase=2]"},
        {std::make_shared<rt::ErrorEvent>("error", false, false, ":connect_Timeout"),
         "[ErrorEvent type=\"error\" bubbles=false cancelable=false eventPhase=2 "
         "text=\":connect_Timeout\"]"},
        {std::make_shared<rt::IOErrorEvent>("ioError", false, false, "gone"),
         "[IOErrorEvent type=\"ioError\" bubbles=false cancelable=false eventPhase=2 "
         "text=\"gone\"]"},
        {std::make_shared<rt::StatusEvent>("status", false, false, "ok", "status"),
         "[StatusEvent type=\"status\" bubbles=false cancelable=false eventPhase=2 code=\"ok\" "
         "level=\"status\"]"},
        {std::make_shared<rt::MouseEvent>("click", true, false, rt::Point{1.5, 2}, rt::Point{3, 4}),
         "[MouseEvent type=\"click\" bubbles=true cancelable=false eventPhase=2 localX=1.5 "
         "localY=2 "
         "stageX=3 stageY=4 relatedObject=null ctrlKey=false altKey=false shiftKey=false "
         "buttonDown=false delta=0]"},
        {std::make_shared<rt::FocusEvent>("focusOut"),
         "[FocusEvent type=\"focusOut\" bubbles=true cancelable=false eventPhase=2 "
         "relatedObject=null shiftKey=false keyCode=0]"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.e->toString(), c.text);
}

TEST(EventClasses, TouchEventCarriesItsPointAndStageCoordinates) {
    // The two points are local first, then stage. With {1, 2} and {10, 20}, a clone that took its
    // stage position from the local point would report 1 and 2.
    rt::TouchEvent t("touchBegin", true, false, 3, true, {1, 2}, {10, 20});
    auto c = std::dynamic_pointer_cast<rt::TouchEvent>(t.clone());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->touchPointID(), 3);
    EXPECT_TRUE(c->isPrimaryTouchPoint());
    EXPECT_EQ(c->stageX(), 10);
    EXPECT_EQ(c->stageY(), 20);
}

}  // namespace
