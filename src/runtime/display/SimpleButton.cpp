/*
 * Shows one state picture at a time as a child, chosen from two flags that the button's own
 * pointer listeners set. A change of a flag or of a shown state goes through refresh(), which
 * picks the picture, and then show(), which swaps it in at child index 0.
 */
#include "runtime/display/SimpleButton.h"

#include "runtime/display/HitTest.h"

namespace rt {

SimpleButton::SimpleButton(DisplayObjectPtr up, DisplayObjectPtr over, DisplayObjectPtr down,
                           DisplayObjectPtr hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {
    setMouseChildren(false);
    addEventListener("rollOver", this, &SimpleButton::onOver);
    addEventListener("rollOut", this, &SimpleButton::onOut);
    addEventListener("mouseDown", this, &SimpleButton::onDown);
    addEventListener("mouseUp", this, &SimpleButton::onUp);
    refresh();
}

void SimpleButton::setUpState(DisplayObjectPtr s) {
    up_ = std::move(s);
    refresh();
}
void SimpleButton::setOverState(DisplayObjectPtr s) {
    over_ = std::move(s);
    refresh();
}
void SimpleButton::setDownState(DisplayObjectPtr s) {
    down_ = std::move(s);
    refresh();
}

void SimpleButton::onOver(Event&) {
    pointerOver_ = true;
    refresh();
}
void SimpleButton::onOut(Event&) {
    pointerOver_ = false;
    // Leaving also ends the press: coming back with the mouse button still held shows the over
    // picture, not the down one.
    pressed_ = false;
    refresh();
}
void SimpleButton::onDown(Event&) {
    pressed_ = true;
    refresh();
}
void SimpleButton::onUp(Event&) {
    pressed_ = false;
    refresh();
}

void SimpleButton::refresh() {
    // A null picture falls through to the next choice: pressed and over without a down picture
    // gives over_, and up_ when that is null too.
    const DisplayObjectPtr& want = pressed_ && down_ ? down_ : pointerOver_ && over_ ? over_ : up_;
    show(want);
}

void SimpleButton::show(const DisplayObjectPtr& state) {
    if (shown_ == state) return;
    // A picture that has since been given another parent is left there.
    if (shown_ && shown_->parent() == this) removeChild(shown_.get());
    shown_ = state;
    if (shown_) addChildAt(shown_, 0);
}

bool SimpleButton::hitsArea(const Point& local) const {
    const DisplayObjectPtr& area = hit_ ? hit_ : up_;
    if (!area) return false;
    Matrix m = area->localMatrix();
    // A zero determinant, as from a scale of 0, has no inverse, so no point can be mapped into the
    // area.
    if (m.a * m.d - m.b * m.c == 0) return false;
    return HitTest::hitsSubtree(*area, m.inverted().apply(local), true);
}

}  // namespace rt
