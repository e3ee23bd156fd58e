/*
 * Keeps a single on-screen log console in one static record and drives it by events. InitTC builds
 * the display objects, hooks the listeners and registers SHOW with the log; each traced line then
 * reaches SHOW, which finds or makes the tab and appends the text. The key, the double clicks and
 * the close button all lead to toggle, which only starts a slide of the small bar; the panel is
 * attached or detached when onSlideEnd runs. Destroy unhooks what InitTC hooked and resets the
 * record, so it must run before another console is built.
 */
#include "quillet/utils/debug/TC.h"

#include <map>
#include <memory>

#include "quillet/utils/Tools.h"
#include "quillet/utils/animationEffect/MoveEffect.h"
#include "quillet/utils/debug/TC_Tab.h"
#include "quillet/utils/debug/TcShow.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/KeyboardEvent.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/events/TimerEvent.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/text/TextField.h"
#include "runtime/utils/Timer.h"

namespace quillet {

namespace {

// Must equal the name that traceLine looks up; with another text the log would find no entry and
// turn TcShow off.
constexpr const char* kClassName = "korvan.quillet.utils.debug.TC";
constexpr std::uint32_t kBarColor = 0xAAB3FF;
constexpr std::uint32_t kCrossColor = 0x3E51FF;
// Minus the bar's height of 20, so a closed bar sits just above the root's origin.
constexpr double kClosedY = -20;
constexpr unsigned kSlideFrames = 5;
constexpr int kKeyD = 68;

// Holds the console's listeners: the console itself is static, delegates need an object.
class Handlers : public rt::Object {
public:
    void onKey(rt::Event& e);
    void onClick(rt::Event& e);
    void onBarDown(rt::Event& e);
    void onBarUp(rt::Event& e);
    void onKeepOnTop(rt::Event& e);
    void onSlideEnd(rt::Event& e);
};

// The whole state of the console. A default-made value means that there is none, and Destroy
// assigns exactly that. `closing` has a meaning only while `sliding` is true.
struct Console {
    bool exists = false;
    bool sliding = false;
    bool closing = false;
    int width = 0;
    int height = 0;
    // Weak: the console must not keep the game's display alive, nor outlive it unsafely.
    std::weak_ptr<rt::DisplayObjectContainer> parent;
    std::weak_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> root, panel, titleBar, closeButton, bar;
    std::map<std::string, std::shared_ptr<TC_Tab>> tabs;
    // Tab names in the order they were made, which the map loses by sorting. A name's position
    // here is its tab's index, and that sets the title's place and colour.
    std::vector<std::string> order;
    std::shared_ptr<rt::Timer> keepOnTop;
    std::shared_ptr<Handlers> handlers;
};

Console& console() {
    static constinit rt::ServiceSlot<Console> slot;
    return slot.get();
}

// Mouse input and selection are off, so the text leaves clicks and drags to the sprite that holds
// it.
std::shared_ptr<rt::TextField> label(const std::string& text, double width, double height) {
    auto field = rt::make<rt::TextField>();
    field->setWidth(width);
    field->setHeight(height);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

std::shared_ptr<rt::Sprite> filledBar(double width, const std::string& text) {
    auto bar = rt::make<rt::Sprite>();
    auto fill = rt::make<rt::Shape>();
    fill->graphics().beginFill(kBarColor);
    fill->graphics().drawRect(0, 0, width, TC::TITLE_HEIGHT);
    fill->graphics().endFill();
    bar->addChild(fill);
    bar->addChild(label(text, width, TC::TITLE_HEIGHT));
    return bar;
}

// The name must be new: a repeated one would replace the map entry but stand twice in `order`,
// shifting the later indexes. build is a separate step because it needs the tab to be shared
// already.
void addTab(const std::string& name, int index, int count) {
    Console& c = console();
    auto tab = rt::make<TC_Tab>(c.panel, name, index, count);
    tab->build();
    c.tabs[name] = tab;
    c.order.push_back(name);
}

// Adding the root again moves it to the end of the parent's children, above its siblings. The
// parent check keeps a root that was taken off the display from being put back.
void raise() {
    Console& c = console();
    const auto parent = c.parent.lock();
    if (c.root && parent && c.root->parent() == parent.get()) parent->addChild(c.root);
}

// Lines for a tab that does not exist are dropped.
void appendLine(const std::string& tabName, const std::string& values) {
    auto it = console().tabs.find(tabName);
    if (it == console().tabs.end()) return;
    it->second->show(Tools::getNowTimeAndMileSecond_1() + ": " + values + "\n");
}

// Open means that the panel is attached to the root, not that it is visible. A closing slide
// therefore still counts as open until it ends, and an opening one as closed.
bool panelOpen() {
    const Console& c = console();
    return c.panel && c.root && c.panel->parent() == c.root.get();
}

// Starts a slide towards the other state. A null event, as onClick and InitTC pass it, skips the
// key test. Requests made during a slide are ignored, so the finish listener is added once per
// slide and `closing` cannot change halfway.
void toggle(const rt::Event* event) {
    Console& c = console();
    if (!c.exists || c.sliding) return;
    if (const auto* key = dynamic_cast<const rt::KeyboardEvent*>(event)) {
        if (key->keyCode() != kKeyD || !(key->ctrlKey() || key->shiftKey())) return;
    }
    // The panel may have been dragged, so the slide starts or ends where it stands now. The panel
    // itself is never moved by a slide and reopens in the same place.
    const mVector panelAt(c.panel->x(), c.panel->y());
    const mVector closedAt(0, kClosedY);
    c.sliding = true;
    c.bar->addEventListener(MoveEffect::Move_EFFECT_FINISH, c.handlers.get(),
                            &Handlers::onSlideEnd);
    if (panelOpen()) {
        // The panel is hidden at once and the bar stands in for it during the slide. It stays
        // attached until onSlideEnd, which is what panelOpen relies on.
        c.closing = true;
        c.panel->setVisible(false);
        c.root->addChild(c.bar);
        MoveEffect::push(c.bar, panelAt, closedAt, 0, kSlideFrames);
    } else {
        // The bar needs no adding here: the closing slide put it under the root, and it stays
        // there until an opening slide ends.
        c.closing = false;
        MoveEffect::push(c.bar, closedAt, panelAt, 0, kSlideFrames);
    }
}

void Handlers::onKey(rt::Event& e) {
    toggle(&e);
}

void Handlers::onClick(rt::Event&) {
    toggle(nullptr);
}

void Handlers::onBarDown(rt::Event&) {
    if (console().panel) console().panel->startDrag();
}

void Handlers::onBarUp(rt::Event&) {
    if (console().panel) console().panel->stopDrag();
}

// Runs on the timer and raises the console only when another child lies above it. The count test
// keeps an empty parent from being asked for index -1.
void Handlers::onKeepOnTop(rt::Event&) {
    Console& c = console();
    const auto parent = c.parent.lock();
    if (!parent || !c.root) return;
    const int count = parent->numChildren();
    if (count > 0 && parent->getChildAt(count - 1) != c.root) raise();
}

// Completes what toggle began. The listener goes first, since the next toggle adds it again, and
// clearing `sliding` lets that toggle through. After closing, the panel is detached; after
// opening, it is shown and attached and the bar is removed.
void Handlers::onSlideEnd(rt::Event&) {
    Console& c = console();
    c.bar->removeEventListener(MoveEffect::Move_EFFECT_FINISH, this, &Handlers::onSlideEnd);
    c.sliding = false;
    if (c.closing) {
        if (c.panel->parent() != nullptr) c.root->removeChild(c.panel.get());
    } else {
        c.panel->setVisible(true);
        c.root->addChild(c.panel);
        if (c.bar->parent() != nullptr) c.root->removeChild(c.bar.get());
    }
}

void buildTitleBar() {
    Console& c = console();
    c.titleBar = filledBar(c.width, "Debug Text ('ctrl + d' open and close it)");
    c.titleBar->setDoubleClickEnabled(true);
    c.closeButton = rt::make<rt::Sprite>();
    auto cross = rt::make<rt::Shape>();
    auto& g = cross->graphics();
    // The fill is fully transparent but covers the whole 18 by 18 square, so the button can be hit
    // between the thin lines of the cross.
    g.beginFill(0xFFFFFF, 0.0);
    g.drawRect(0, 0, 18, 18);
    g.endFill();
    g.lineStyle(2, kCrossColor);
    g.moveTo(6, 6);
    g.lineTo(12, 12);
    g.moveTo(12, 6);
    g.lineTo(6, 12);
    c.closeButton->addChild(cross);
    // The button is 18 wide, which leaves one pixel at the right edge: with a width of 600 it
    // covers 581 to 599.
    c.closeButton->setX(c.width - 19);
    c.closeButton->setY(1);
    c.titleBar->addChild(c.closeButton);
    Handlers* h = c.handlers.get();
    c.closeButton->addEventListener(rt::MouseEvent::CLICK, h, &Handlers::onClick);
    c.titleBar->addEventListener(rt::MouseEvent::DOUBLE_CLICK, h, &Handlers::onClick);
    c.titleBar->addEventListener(rt::MouseEvent::MOUSE_DOWN, h, &Handlers::onBarDown);
    c.titleBar->addEventListener(rt::MouseEvent::MOUSE_UP, h, &Handlers::onBarUp);
    c.panel->addChild(c.titleBar);
}

}  // namespace

// A null parent, or one that is not on a stage, is ignored before anything changes, so a console
// that exists survives such a call.
void TC::InitTC(rt::DisplayObjectContainer* parent, int width, int height, bool startOpen) {
    if (parent == nullptr || parent->stage() == nullptr) return;
    if (console().exists) Destroy();
    Console& c = console();
    rt::Stage* stage = parent->stage();
    c.exists = true;
    TcShow = true;
    registerConsoleShow(kClassName, &TC::SHOW);
    // A stage 900 wide gives 600. Both sizes must be set before the title bar and the tabs are
    // built, because these read them while building.
    c.width = width != 0 ? width : static_cast<int>(stage->stageWidth() / 3 * 2);
    c.height = height != 0 ? height : static_cast<int>(stage->stageHeight() / 3 * 2);
    // Made before buildTitleBar, which hooks its listeners to this object.
    c.handlers = rt::make<Handlers>();
    c.parent = rt::sharedFrom(parent);
    c.stage = rt::sharedFrom(stage);

    c.root = rt::make<rt::Sprite>();
    c.root->setAlpha(0.5);
    parent->addChild(c.root);
    c.tabs.clear();
    c.order.clear();
    c.panel = rt::make<rt::Sprite>();
    c.root->addChild(c.panel);
    buildTitleBar();
    addTab(ALL_TAB, 0, 2);
    addTab(UNTAGGED_TAB, 1, 2);
    // Tabs are built with hidden bodies, so one has to be chosen or the panel would show no text
    // area.
    onTabTitle(UNTAGGED_TAB);
    stage->addEventListener(rt::KeyboardEvent::KEY_DOWN, c.handlers.get(), &Handlers::onKey);

    c.bar = filledBar(c.width / 2.0, "Debug Text");
    c.bar->setY(kClosedY);
    c.bar->setDoubleClickEnabled(true);
    c.bar->addEventListener(rt::MouseEvent::DOUBLE_CLICK, c.handlers.get(), &Handlers::onClick);

    // Starting closed uses the ordinary closing slide: the panel is attached by now, so toggle
    // takes its closing branch, and isOpen stays true until the slide ends. The call needs the bar
    // and must follow its creation.
    if (!startOpen) toggle(nullptr);

    c.keepOnTop = rt::make<rt::Timer>(1000, 0);
    c.keepOnTop->addEventListener(rt::TimerEvent::TIMER, c.handlers.get(), &Handlers::onKeepOnTop);
    c.keepOnTop->start();
}

// Writes a line to the tab of its tag, or to the untagged tab when the tag is empty, and also to
// the "*" tab. The tag itself is not part of the text.
void TC::SHOW(const std::string& tag, const std::vector<std::string>& values) {
    Console& c = console();
    if (!c.exists) return;
    std::string joined;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += values[i];
    }
    if (!tag.empty()) {
        // The first line of a new tag makes its tab. With the two fixed tabs present it gets index
        // 2 of 3, and every title is then laid out again, since the width of each depends on the
        // count. The new body stays hidden until its title is clicked.
        if (c.tabs.find(tag) == c.tabs.end()) {
            const int index = static_cast<int>(c.order.size());
            addTab(tag, index, index + 1);
            for (std::size_t i = 0; i < c.order.size(); ++i)
                c.tabs[c.order[i]]->updateTabTitle(static_cast<int>(i), index + 1);
        }
        appendLine(tag, joined);
    } else {
        appendLine(UNTAGGED_TAB, joined);
    }
    appendLine(ALL_TAB, joined);
    raise();
}

// Hiding all bodies first keeps at most one shown. An unknown name leaves none shown.
void TC::onTabTitle(const std::string& name) {
    Console& c = console();
    for (auto& [tabName, tab] : c.tabs) tab->visible(false);
    if (auto it = c.tabs.find(name); it != c.tabs.end()) it->second->visible(true);
}

// Does nothing without a console. The handler object is held by the record, so the pointer stays
// valid for all the removals until the record is reset at the end.
void TC::Destroy() {
    Console& c = console();
    if (!c.exists) return;
    Handlers* h = c.handlers.get();
    if (c.keepOnTop) {
        c.keepOnTop->stop();
        c.keepOnTop->removeEventListener(rt::TimerEvent::TIMER, h, &Handlers::onKeepOnTop);
    }
    if (c.bar) {
        // Cancels a slide that may still be running, so that it does not go on moving a bar the
        // console has given up.
        MoveEffect::delByMc(c.bar.get());
        c.bar->removeEventListener(MoveEffect::Move_EFFECT_FINISH, h, &Handlers::onSlideEnd);
        c.bar->removeEventListener(rt::MouseEvent::DOUBLE_CLICK, h, &Handlers::onClick);
        if (c.bar->parent() != nullptr) c.bar->parent()->removeChild(c.bar.get());
    }
    // The stage is held weakly and may have gone already; then there is no listener left to
    // remove.
    if (const auto stage = c.stage.lock())
        stage->removeEventListener(rt::KeyboardEvent::KEY_DOWN, h, &Handlers::onKey);
    for (auto& [name, tab] : c.tabs) tab->destroy();
    if (c.titleBar) {
        c.titleBar->removeEventListener(rt::MouseEvent::DOUBLE_CLICK, h, &Handlers::onClick);
        c.titleBar->removeEventListener(rt::MouseEvent::MOUSE_DOWN, h, &Handlers::onBarDown);
        c.titleBar->removeEventListener(rt::MouseEvent::MOUSE_UP, h, &Handlers::onBarUp);
        if (c.closeButton)
            c.closeButton->removeEventListener(rt::MouseEvent::CLICK, h, &Handlers::onClick);
        if (c.titleBar->parent() != nullptr) c.titleBar->parent()->removeChild(c.titleBar.get());
    }
    if (c.panel && c.panel->parent() != nullptr) c.panel->parent()->removeChild(c.panel.get());
    if (c.root && c.root->parent() != nullptr) c.root->parent()->removeChild(c.root.get());
    registerConsoleShow(kClassName, nullptr);
    TcShow = false;
    // Drops the console's references and sets the flags and sizes back to false and 0. The
    // reference `c` stays valid, because the record is overwritten in place.
    c = Console{};
}

bool TC::exists() {
    return console().exists;
}
bool TC::isOpen() {
    return console().exists && panelOpen();
}
bool TC::sliding() {
    return console().sliding;
}
int TC::width() {
    return console().width;
}
int TC::height() {
    return console().height;
}
std::vector<std::string> TC::tabNames() {
    return console().order;
}
std::string TC::tabText(const std::string& name) {
    auto it = console().tabs.find(name);
    return it == console().tabs.end() || !it->second->textArea() ? std::string()
                                                                 : it->second->textArea()->text();
}
// Tells whether the tab is the chosen one, even while the console is closed and its panel
// detached.
bool TC::tabShown(const std::string& name) {
    auto it = console().tabs.find(name);
    return it != console().tabs.end() && it->second->body() && it->second->body()->visible();
}
double TC::tabTitleX(const std::string& name) {
    auto it = console().tabs.find(name);
    return it == console().tabs.end() ? 0.0 : it->second->titleX();
}
double TC::tabTitleWidth(const std::string& name) {
    auto it = console().tabs.find(name);
    return it == console().tabs.end() ? 0.0 : it->second->titleWidth();
}
// This pointer and those returned below are borrowed from the record, and null when there is no
// console.
rt::Sprite* TC::root() {
    return console().root.get();
}
rt::Sprite* TC::panel() {
    return console().panel.get();
}
rt::Sprite* TC::bar() {
    return console().bar.get();
}
rt::Sprite* TC::titleBar() {
    return console().titleBar.get();
}
rt::Sprite* TC::closeButton() {
    return console().closeButton.get();
}

}  // namespace quillet
