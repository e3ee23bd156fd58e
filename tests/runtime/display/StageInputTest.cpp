#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/FocusEvent.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TouchEvent.h"

namespace {

using rt::Event;
using rt::InteractiveObject;
using rt::KeyboardEvent;
using rt::Listener;
using rt::MouseEvent;
using rt::Point;
using rt::Sprite;
using rt::Stage;
using rttest::Panel;

std::shared_ptr<Panel> panel(const std::string& name, double x, double y, double w, double h) {
    auto p = std::make_shared<Panel>(rt::Rectangle{0, 0, w, h});
    p->setName(name);
    p->setX(x);
    p->setY(y);
    return p;
}

struct StageInput : ::testing::Test, rttest::LoopFixture {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    std::vector<std::string> seen;
    void listen(rt::EventDispatcher& d, const std::string& who,
                std::initializer_list<const char*> types) {
        for (const char* t : types)
            d.addEventListener(
                t, Listener::fromFunction([this, who](Event& e) {
                    auto* target = dynamic_cast<rt::DisplayObject*>(e.target());
                    seen.push_back(who + ":" + e.type() + "@" + (target ? target->name() : "?"));
                }));
    }
    std::string targetName(Point p) { return stage->hitTarget(p)->name(); }
};

// Hits map through every transform: the 905/700 host stretch and the 32/30 board scale.
TEST_F(StageInput, HitTestingThroughStretchAndBoardScale) {
    stage->setName("stage");
    auto host = std::make_shared<Sprite>();
    host->setName("host");
    host->setScaleX(905.0 / 700.0);
    stage->addChild(host);
    auto board = std::make_shared<Sprite>();
    board->setName("board");
    board->setScaleX(32.0 / 30.0);
    board->setScaleY(32.0 / 30.0);
    board->setX(-35);
    board->setY(-30);
    host->addChild(board);
    // A cell at column 5, row 2 of a board whose origin is (183, 40), cells 30 x 30.
    auto cell = panel("cell", 183 + 30 * 5, 40 + 30 * 2, 30, 30);
    board->addChild(cell);

    // The cell's screen corner: board x = -35 + 32 * (183/30 + 5) = 160.2 + 32 * 5.
    double left = (160.2 + 32 * 5) * 905.0 / 700.0;
    double top = -30 + (40 + 60) * 32.0 / 30.0;
    double size = 32;
    EXPECT_EQ(targetName({left + 1, top + 1}), "cell");
    EXPECT_EQ(targetName({left + size * 905.0 / 700.0 - 1, top + size - 1}), "cell");
    EXPECT_EQ(targetName({left - 1, top + 1}), "stage");
    EXPECT_EQ(targetName({left + size * 905.0 / 700.0 + 1, top + 1}), "stage");
    EXPECT_EQ(targetName({left + 1, top + size + 1}), "stage");
}

TEST_F(StageInput, TargetRulesForMouseFlagsVisibilityAndClip) {
    stage->setName("stage");
    auto below = panel("below", 0, 0, 100, 100);
    auto group = panel("group", 0, 0, 0, 0);
    auto label = panel("label", 0, 0, 100, 100);
    stage->addChild(below);
    stage->addChild(group);
    group->addChild(label);

    EXPECT_EQ(targetName({50, 50}), "label");
    group->setMouseChildren(false);  // the container takes hits for its descendants
    EXPECT_EQ(targetName({50, 50}), "group");
    group->setMouseEnabled(false);  // and now the whole group lets the pointer through
    EXPECT_EQ(targetName({50, 50}), "below");
    group->setMouseChildren(true);  // off itself, but its children still take hits
    EXPECT_EQ(targetName({50, 50}), "label");
    label->setMouseEnabled(false);
    EXPECT_EQ(targetName({50, 50}), "below");
    label->setMouseEnabled(true);
    label->setVisible(false);
    EXPECT_EQ(targetName({50, 50}), "below");
    label->setVisible(true);
    group->setClipRect(rt::Rectangle{0, 0, 20, 20});
    EXPECT_EQ(targetName({10, 10}), "label");
    EXPECT_EQ(targetName({50, 50}), "below");

    // A child squashed to scale 0 covers nothing (its inverse would map every point onto it).
    auto bar = panel("bar", -50, -5, 100, 10);
    bar->setScaleX(0);
    stage->addChild(bar);
    EXPECT_EQ(targetName({500, 400}), "stage");
    EXPECT_EQ(targetName({-50, 0}), "stage");

    // A plain shape inside a sprite makes the sprite the target.
    auto holder = panel("holder", 200, 0, 0, 0);
    holder->addChild(rttest::box(0, 0, 10, 10));
    stage->addChild(holder);
    EXPECT_EQ(targetName({205, 5}), "holder");
}

TEST_F(StageInput, PressReleaseClickAndReleaseOutside) {
    auto a = panel("a", 0, 0, 50, 50), b = panel("b", 100, 0, 50, 50);
    stage->addChild(a);
    stage->addChild(b);
    stage->setName("stage");
    listen(*a, "a",
           {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
            MouseEvent::RELEASE_OUTSIDE});
    listen(*stage, "stage", {MouseEvent::CLICK});
    stage->handleMouseDown({10, 10});
    stage->handleMouseUp({12, 12});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:mouseDown@a", "a:mouseUp@a", "a:click@a",
                                              "stage:click@a"}));
    seen.clear();
    stage->handleMouseDown({10, 10});
    stage->handleMouseUp({110, 10});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:mouseDown@a", "a:releaseOutside@a"}));
}

TEST_F(StageInput, MouseEventCarriesLocalAndStageCoordinates) {
    auto a = panel("a", 100, 50, 50, 50);
    a->setScaleX(2);
    stage->addChild(a);
    double lx = -1, sx = -1;
    a->addEventListener(MouseEvent::MOUSE_DOWN, Listener::fromFunction([&](Event& ev) {
                            auto& e = dynamic_cast<MouseEvent&>(ev);
                            lx = e.localX();
                            sx = e.stageX();
                        }));
    stage->handleMouseDown({120, 60});
    EXPECT_DOUBLE_EQ(lx, 10);
    EXPECT_DOUBLE_EQ(sx, 120);
    int delta = 0;
    a->addEventListener(MouseEvent::MOUSE_WHEEL, Listener::fromFunction([&](Event& ev) {
                            delta = dynamic_cast<MouseEvent&>(ev).delta();
                        }));
    stage->handleMouseWheel({120, 60}, -3);
    EXPECT_EQ(delta, -3);
}

// over/out bubble and fire between descendants; roll over/out do neither.
TEST_F(StageInput, OverOutAndRollOverRollOut) {
    auto outer = panel("outer", 0, 0, 100, 100);
    auto inner = panel("inner", 10, 10, 20, 20);
    stage->addChild(outer);
    outer->addChild(inner);
    listen(*outer, "outer",
           {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
            MouseEvent::ROLL_OUT});
    stage->handleMouseMove({50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"outer:rollOver@outer", "outer:mouseOver@outer"}));
    seen.clear();
    stage->handleMouseMove({15, 15});  // into the child
    EXPECT_EQ(seen, (std::vector<std::string>{"outer:mouseOut@outer", "outer:mouseOver@inner"}));
    seen.clear();
    stage->handleMouseMove({300, 300});  // off both
    EXPECT_EQ(seen, (std::vector<std::string>{"outer:mouseOut@inner", "outer:rollOut@outer"}));
}

// The child under the pointer leaves: moving on to a sibling is still a move inside the same
// container, so the container gets no second rollOver, one rollOut when the pointer leaves
// it, and the container the child went to gets no rollOut it never had a rollOver for.
TEST_F(StageInput, RollEventsStayPairedWhenTheHoveredChildMoves) {
    auto group = panel("group", 0, 0, 0, 0), other = panel("other", 400, 400, 0, 0);
    auto left = panel("left", 0, 0, 50, 50), right = panel("right", 50, 0, 50, 50);
    stage->addChild(group);
    stage->addChild(other);
    group->addChild(left);
    group->addChild(right);
    listen(*group, "group", {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    listen(*other, "other", {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    stage->handleMouseMove({10, 10});
    other->addChild(left);  // taken away while the pointer rests on it
    stage->handleMouseMove({60, 10});
    EXPECT_EQ(seen, (std::vector<std::string>{"group:rollOver@group"}));
    group->removeChild(right.get());  // gone from the stage altogether
    group->addChild(left);
    stage->handleMouseMove({20, 10});
    stage->handleMouseMove({300, 300});
    EXPECT_EQ(seen, (std::vector<std::string>{"group:rollOver@group", "group:rollOut@group"}));
}

TEST_F(StageInput, PressGivesFocusAfterThePressAndFocusOutGoesToTheLoser) {
    auto list = panel("list", 0, 0, 50, 50), field = panel("field", 100, 0, 50, 50);
    stage->addChild(list);
    stage->addChild(field);
    stage->setFocus(list.get());
    EXPECT_EQ(stage->focus(), list.get());
    // The press that takes the focus away is dispatched while the old focus still holds.
    InteractiveObject* focusDuringPress = nullptr;
    field->addEventListener(MouseEvent::MOUSE_DOWN, Listener::fromFunction([&](Event&) {
                                focusDuringPress = stage->focus();
                            }));
    listen(*list, "list", {rt::FocusEvent::FOCUS_OUT});
    stage->handleMouseDown({110, 10});
    EXPECT_EQ(focusDuringPress, list.get());
    EXPECT_EQ(stage->focus(), field.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"list:focusOut@list"}));
    seen.clear();
    stage->handleMouseDown({400, 400});  // empty stage: no focus
    EXPECT_EQ(stage->focus(), nullptr);
    listen(*field, "field", {rt::FocusEvent::FOCUS_OUT});
    stage->setFocus(list.get());
    EXPECT_TRUE(seen.empty());  // the field already lost it to the empty press
    stage->setFocus(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"list:focusOut@list"}));
}

// A button whose press hands the focus to a list (a settings screen opening its world list):
// the list keeps it, so the first press on the list does not count as a press outside it. A
// press whose handler sets the focus to what already has it is decided by that handler too.
TEST_F(StageInput, FocusSetByAPressHandlerIsNotOverriddenByThePress) {
    auto button = panel("button", 0, 0, 50, 50), list = panel("list", 100, 0, 50, 50);
    stage->addChild(button);
    stage->addChild(list);
    button->addEventListener(MouseEvent::MOUSE_DOWN,
                             Listener::fromFunction([&](Event&) { stage->setFocus(list.get()); }));
    listen(*list, "list", {rt::FocusEvent::FOCUS_OUT});
    stage->handleMouseDown({10, 10});
    EXPECT_EQ(stage->focus(), list.get());
    EXPECT_TRUE(seen.empty());

    stage->handleMouseDown({10, 10});  // the list already has it: still the handler's choice
    EXPECT_EQ(stage->focus(), list.get());
    stage->handleMouseDown({110, 10});  // a press without a focus handler takes it as before
    EXPECT_EQ(stage->focus(), list.get());
    stage->handleMouseDown({400, 400});
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(StageInput, KeysGoToTheFocusAndBubbleToTheStage) {
    auto ui = panel("ui", 0, 0, 10, 10);
    auto child = panel("child", 0, 0, 10, 10);
    stage->setName("stage");
    stage->addChild(ui);
    ui->addChild(child);
    listen(*stage, "stage", {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP});
    listen(*ui, "ui", {KeyboardEvent::KEY_DOWN});
    int code = 0;
    bool ctrl = false;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, Listener::fromFunction([&](Event& ev) {
                                auto& e = dynamic_cast<KeyboardEvent&>(ev);
                                code = e.keyCode();
                                ctrl = e.ctrlKey();
                            }));
    stage->handleKeyDown(32, ' ', true, false, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"stage:keyDown@stage"}));
    EXPECT_EQ(code, 32);
    EXPECT_TRUE(ctrl);
    seen.clear();
    stage->setFocus(child.get());
    stage->handleKeyDown(9, 9, false, false, false);  // Tab reaches the game like any key
    stage->handleKeyUp(9, 9, false, false, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"ui:keyDown@child", "stage:keyDown@child",
                                              "stage:keyUp@child"}));
    seen.clear();
    ui->removeChild(child.get());  // the focus left the stage: keys go to the stage again
    stage->handleKeyDown(37, 0, false, false, false);
    EXPECT_EQ(seen, (std::vector<std::string>{"stage:keyDown@stage"}));
}

// The focused field leaves the stage with its screen: it hears focusOut, and showing the
// screen again does not hand it the keys without a new press.
TEST_F(StageInput, FocusedObjectLeavingTheStageLosesTheFocus) {
    auto screen = panel("screen", 0, 0, 100, 100), field = panel("field", 0, 0, 50, 50);
    stage->addChild(screen);
    screen->addChild(field);
    stage->setFocus(field.get());
    listen(*field, "field", {rt::FocusEvent::FOCUS_OUT, KeyboardEvent::KEY_DOWN});
    stage->removeChild(screen.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"field:focusOut@field"}));
    stage->addChild(screen);
    stage->handleKeyDown(65, 'a', false, false, false);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_EQ(seen.size(), 1u);  // the key went to the stage alone
}

// Space resumes the game from the pause screen; the resume re-adds the bomb key listener on
// the stage inside that same keyDown dispatch, and that listener must not see this press.
struct Game : rt::Object {
    rt::Stage* stage = nullptr;
    int bombs = 0, resumes = 0;
    void onPauseKey(KeyboardEvent& e) {
        if (e.keyCode() != 32) return;
        ++resumes;
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, &Game::onPauseKey);
        stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &Game::onBombKey);
    }
    void onBombKey(KeyboardEvent& e) {
        if (e.keyCode() == 32) ++bombs;
    }
};

TEST_F(StageInput, SpaceResumeDoesNotDropABombWithTheSamePress) {
    Game game;
    game.stage = stage.get();
    stage->addEventListener(KeyboardEvent::KEY_DOWN, &game, &Game::onPauseKey);
    stage->handleKeyDown(32, ' ', false, false, false);
    EXPECT_EQ(game.resumes, 1);
    EXPECT_EQ(game.bombs, 0);
    stage->handleKeyDown(32, ' ', false, false, false);  // the next press (or key repeat) fires
    EXPECT_EQ(game.bombs, 1);
}

TEST_F(StageInput, ExceptionInAnInputHandlerIsLoggedAndLaterInputWorks) {
    int after = 0;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, Listener::fromFunction([&](Event& ev) {
                                auto& e = dynamic_cast<KeyboardEvent&>(ev);
                                if (e.keyCode() == 1)
                                    throw std::runtime_error("frame label not found: x");
                                ++after;
                            }));
    stage->handleKeyDown(1, 0, false, false, false);
    stage->handleKeyDown(2, 0, false, false, false);
    EXPECT_TRUE(logged("frame label not found: x"));
    EXPECT_EQ(after, 1);
}

TEST_F(StageInput, HandlerDestroyingItsTargetDuringPressIsSafe) {
    auto button = panel("button", 0, 0, 50, 50);
    stage->addChild(button);
    std::weak_ptr<Panel> watch = button;
    button->addEventListener(MouseEvent::MOUSE_DOWN, Listener::fromFunction([&](Event&) {
                                 stage->removeChild(button.get());
                                 button.reset();
                             }));
    stage->handleMouseDown({10, 10});
    stage->handleMouseUp({10, 10});
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST_F(StageInput, DoubleClickOnlyWhenEnabled) {
    auto a = panel("a", 0, 0, 50, 50);
    stage->addChild(a);
    listen(*a, "a", {MouseEvent::CLICK, MouseEvent::DOUBLE_CLICK});
    auto clickTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            stage->handleMouseDown({5, 5});
            stage->handleMouseUp({5, 5});
            runFor(100);
        }
    };
    clickTwice();
    EXPECT_EQ(seen, (std::vector<std::string>{"a:click@a", "a:click@a"}));
    seen.clear();
    runFor(1000);
    a->setDoubleClickEnabled(true);
    clickTwice();
    EXPECT_EQ(seen, (std::vector<std::string>{"a:click@a", "a:doubleClick@a"}));
}

TEST_F(StageInput, TouchBeginEndAndOutOnTheObjectUnderTheFinger) {
    auto left = panel("left", 0, 0, 50, 50), right = panel("right", 100, 0, 50, 50);
    stage->addChild(left);
    stage->addChild(right);
    for (auto* o : {left.get(), right.get()})
        listen(*o, o->name(),
               {rt::TouchEvent::TOUCH_BEGIN, rt::TouchEvent::TOUCH_END, rt::TouchEvent::TOUCH_OUT});
    stage->handleTouchBegin(1, {10, 10});
    stage->handleTouchMove(1, {20, 10});
    stage->handleTouchMove(1, {70, 10});  // slides off
    stage->handleTouchBegin(2, {110, 10});
    stage->handleTouchEnd(2, {110, 10});
    EXPECT_EQ(seen, (std::vector<std::string>{"left:touchBegin@left", "left:touchOut@left",
                                              "right:touchBegin@right", "right:touchEnd@right"}));
}

// As a touch screen's runtime, the first finger also presses, moves and releases the pointer;
// a second finger while it is down stays a touch only. Off by default.
TEST_F(StageInput, PrimaryTouchDrivesThePointerWhenAsked) {
    auto left = panel("left", 0, 0, 50, 50), right = panel("right", 100, 0, 50, 50);
    stage->addChild(left);
    stage->addChild(right);
    for (auto* o : {left.get(), right.get()})
        listen(*o, o->name(), {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    // Off: no touch drives the pointer, whatever its id.
    for (int id : {0, 1}) {
        stage->handleTouchBegin(id, {10, 10});
        stage->handleTouchMove(id, {20, 20});
        stage->handleTouchEnd(id, {20, 20});
    }
    EXPECT_TRUE(seen.empty());
    stage->setPrimaryTouchAsPointer(true);
    stage->handleTouchBegin(1, {10, 10});
    stage->handleTouchBegin(2, {110, 10});  // not primary: no pointer
    stage->handleTouchEnd(2, {110, 10});
    stage->handleTouchMove(1, {20, 20});
    stage->handleTouchEnd(1, {20, 20});
    EXPECT_EQ(seen, (std::vector<std::string>{"left:mouseDown@left", "left:mouseUp@left",
                                              "left:click@left"}));
    EXPECT_EQ(stage->mousePosition().x, 20);
}

TEST_F(StageInput, DragFollowsThePointerKeepingTheOffset) {
    auto s = panel("s", 10, 10, 20, 20);
    stage->addChild(s);
    stage->handleMouseMove({15, 15});
    s->startDrag();
    stage->handleMouseMove({115, 65});
    EXPECT_DOUBLE_EQ(s->x(), 110);
    EXPECT_DOUBLE_EQ(s->y(), 60);
    s->stopDrag();
    stage->handleMouseMove({0, 0});
    EXPECT_DOUBLE_EQ(s->x(), 110);
}

TEST_F(StageInput, SimpleButtonShowsStatesAndHitsItsHitArea) {
    auto up = rttest::box(0, 0, 40, 20), over = rttest::box(0, 0, 40, 20),
         down = rttest::box(0, 0, 40, 20), hit = rttest::box(0, 0, 80, 20);
    auto button = std::make_shared<rt::SimpleButton>(up, over, down, hit);
    button->setName("btn");
    stage->addChild(button);
    EXPECT_EQ(button->currentState(), up.get());
    EXPECT_EQ(targetName({60, 10}), "btn");  // outside the picture, inside the hit area
    stage->handleMouseMove({10, 10});
    EXPECT_EQ(button->currentState(), over.get());
    stage->handleMouseDown({10, 10});
    EXPECT_EQ(button->currentState(), down.get());
    stage->handleMouseUp({10, 10});
    EXPECT_EQ(button->currentState(), over.get());
    stage->handleMouseMove({300, 300});
    EXPECT_EQ(button->currentState(), up.get());
}

}  // namespace
