/*
 * Builds one console tab out of two parts placed in the shared panel: a title in the row below the
 * title bar, and a body with the text under it. build sizes both from the console, so TC must have
 * its width and height by then. Later lines go through show, and a change in the number of tabs
 * through updateTabTitle, which redraws only the title. destroy unhooks and releases the parts,
 * after which show and visible do nothing.
 */
#include "quillet/utils/debug/TC_Tab.h"

#include <algorithm>
#include <array>

#include "quillet/utils/debug/TC.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"

namespace quillet {

namespace {

constexpr std::array<std::uint32_t, 6> kColors = {0xDDE1FF, 0x99CC99, 0xFFFFCC,
                                                  0xCCFFCC, 0xFF3399, 0x6666CC};
constexpr int kColorEntries = 60;

std::shared_ptr<rt::TextField> plainText(double width, double height) {
    auto text = rt::make<rt::TextField>();
    text->setWidth(width);
    text->setHeight(height);
    text->setSelectable(false);
    text->setMouseEnabled(false);
    return text;
}

void fill(rt::Shape& shape, std::uint32_t color, double width, double height) {
    auto& g = shape.graphics();
    g.clear();
    g.beginFill(color);
    g.drawRect(0, 0, width, height);
    g.endFill();
}

}  // namespace

// Index 7 gives 7 % 6 = 1 and so 0x99CC99; index 60 and negative ones give black. The range test
// must precede the cast, which would turn a negative index into a huge one.
std::uint32_t TC_Tab::colorOf(int index) {
    if (index < 0 || index >= kColorEntries) return 0x000000;
    return kColors[static_cast<std::size_t>(index) % kColors.size()];
}

// The count is kept at 1 or more because titleWidth divides by it.
TC_Tab::TC_Tab(std::shared_ptr<rt::Sprite> panel, std::string name, int index, int count)
    : panel_(std::move(panel)), name_(std::move(name)), index_(index), count_(std::max(count, 1)) {}

// The row is shared equally up to the cap: at a width of 600, three tabs would get 200 and are cut
// to 80, while ten get 60 each.
double TC_Tab::titleWidth() const {
    return std::min(double(TC::width()) / count_, MAX_TITLE_WIDTH);
}

double TC_Tab::titleX() const {
    return titleWidth() * index_;
}

void TC_Tab::build() {
    title_ = rt::make<rt::Sprite>();
    titleFill_ = rt::make<rt::Shape>();
    titleText_ = plainText(MAX_TITLE_WIDTH, TITLE_HEIGHT);
    titleText_->setText(name_);
    title_->addChild(titleFill_);
    title_->addChild(titleText_);
    title_->setY(TITLE_HEIGHT);
    title_->addEventListener(rt::MouseEvent::CLICK, this, &TC_Tab::onTitleClick);
    drawTitle();
    panel_->addChild(title_);

    // The title bar and the tab row take 20 each, so a height of 400 leaves 360. A console lower
    // than 40 gets a body of height 0 instead of a negative one.
    const double bodyHeight = std::max(0.0, double(TC::height()) - 2 * TITLE_HEIGHT);
    body_ = rt::make<rt::Sprite>();
    body_->setY(2 * TITLE_HEIGHT);
    body_->setVisible(false);
    auto bodyFill = rt::make<rt::Shape>();
    fill(*bodyFill, colorOf(index_), TC::width(), bodyHeight);
    body_->addChild(bodyFill);
    text_ = rt::make<rt::TextField>();
    text_->setWidth(TC::width());
    text_->setHeight(bodyHeight);
    text_->setMultiline(true);
    text_->setWordWrap(true);
    text_->addEventListener(rt::MouseEvent::MOUSE_WHEEL, this, &TC_Tab::onWheel);
    body_->addChild(text_);
    panel_->addChild(body_);
}

void TC_Tab::drawTitle() {
    if (!title_) return;
    const double w = titleWidth();
    title_->setX(w * index_);
    fill(*titleFill_, colorOf(index_), w, TITLE_HEIGHT);
    titleText_->setWidth(w);
}

// The body keeps the colour it was built with; only the title is filled again.
void TC_Tab::updateTabTitle(int index, int count) {
    index_ = index;
    count_ = std::max(count, 1);
    drawTitle();
}

void TC_Tab::show(const std::string& text) {
    if (!text_) return;
    // The view follows new lines only while it shows the end, so a reader scrolled back up
    // keeps their place.
    const bool atEnd = text_->scrollV() >= text_->maxScrollV();
    // Both positions are read before the append, because new text can raise maxScrollV.
    const int kept = text_->scrollV();
    text_->appendText(text);
    text_->setScrollV(atEnd ? text_->maxScrollV() : kept);
}

void TC_Tab::visible(bool shown) {
    if (body_) body_->setVisible(shown);
}

// Goes through TC because choosing a tab also means hiding the others, which a tab does not know.
void TC_Tab::onTitleClick(rt::Event&) {
    TC::onTabTitle(name_);
}

void TC_Tab::onWheel(rt::Event& event) {
    const auto& wheel = static_cast<rt::MouseEvent&>(event);
    text_->setScrollV(text_->scrollV() - wheel.delta());
}

// The null tests make a second call, or one before build, harmless.
void TC_Tab::destroy() {
    if (title_) {
        title_->removeEventListener(rt::MouseEvent::CLICK, this, &TC_Tab::onTitleClick);
        if (title_->parent() != nullptr) title_->parent()->removeChild(title_.get());
    }
    if (text_) text_->removeEventListener(rt::MouseEvent::MOUSE_WHEEL, this, &TC_Tab::onWheel);
    if (body_ && body_->parent() != nullptr) body_->parent()->removeChild(body_.get());
    title_.reset();
    titleFill_.reset();
    titleText_.reset();
    body_.reset();
    text_.reset();
    panel_.reset();
}

}  // namespace quillet
