/*
 * Shows the current country and lets the player pick another from a pop-up list in two columns.
 * The constructor finds or makes the art; the first arrival on the stage lays out the list and
 * adds the listeners. A click on an item turns the flag and title to that country, then choose
 * records the code and announces the language change. The parts are looked up by name on each use
 * and may be missing, so their users test for null.
 */
#include "framework/localization/display/CountriesBox.h"

#include <cmath>

#include "framework/localization/CountryCookie.h"
#include "framework/localization/CountryInfo.h"
#include "framework/localization/CountryType.h"
#include "framework/localization/GameInfo.h"
#include "framework/localization/PortalType.h"
#include "framework/localization/display/BindingDisplayEvent.h"
#include "framework/localization/display/Dispatcher.h"
#include "runtime/display/Library.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/geom/Point.h"

namespace framework {

namespace {

constexpr const char* kItemMark = "l_";
constexpr const char* kBlank = "_blank";

// A clip without the label stays on its present frame.
void stopAtLabel(rt::MovieClip* clip, const std::string& label) {
    if (clip && clip->timeline().frameOfLabel(label)) clip->gotoAndStop(label);
}

// The list item an event is about, or null for anything else (the filler cell included).
rt::MovieClip* itemOf(const rt::Event& event) {
    auto* clip = dynamic_cast<rt::MovieClip*>(event.target());
    if (!clip || clip->name() == kBlank || clip->name().find(kItemMark) == std::string::npos) {
        return nullptr;
    }
    return clip;
}

}  // namespace

CountriesBox::CountriesBox(std::shared_ptr<const rt::Timeline> timeline)
    : AbstractBindingDisplay(std::move(timeline), "CountriesBox") {
    if (GameInfo::portal == PortalType::PORTAL_TYPE_DORRIN) setVisible(false);
    // A child of this name means that the box was placed with its art inside. Otherwise its
    // children are cleared and the art comes from the library.
    if (!getChildByName("countryName")) {
        removeChildren();
        madeArt_ = rt::Library::createAs<rt::MovieClip>(BOX_ART);
        addChild(madeArt_);
    } else {
        selfIsArt_ = true;
    }
    stop();
    waitForStage();
    announce(BindingDisplayEvent::BINDING_DISPLAY_INIT);
}

CountriesBox::~CountriesBox() = default;

// Gives null when there is no art, no child of that name, or a child of another type.
template <class T>
T* CountriesBox::part(const std::string& name) const {
    const rt::MovieClip* art = boxArt();
    return art ? dynamic_cast<T*>(art->getChildByName(name).get()) : nullptr;
}

rt::MovieClip* CountriesBox::boxArt() const {
    if (selfIsArt_)
        return const_cast<CountriesBox*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return madeArt_.get();
}
rt::MovieClip* CountriesBox::countryName() const {
    return part<rt::MovieClip>("countryName");
}
rt::MovieClip* CountriesBox::flag() const {
    return part<rt::MovieClip>("flag");
}
rt::Sprite* CountriesBox::popList() const {
    return part<rt::Sprite>("popList");
}
rt::MovieClip* CountriesBox::selectbox() const {
    return part<rt::MovieClip>("selectbox");
}

void CountriesBox::initEvent(rt::Event*) {
    if (!beginSetUp()) return;
    // The box's position is in its parent's space, so the parent converts it; without a parent the
    // raw position stands in.
    const rt::Point onStage = parent() ? parent()->localToGlobal({x(), y()}) : rt::Point{x(), y()};
    // 1 opens the list upward and -1 downward. At height 400 a box at y 350 gets 1, and one at
    // exactly 200 gets -1. A non-zero requested_ overrules this.
    direction_ = onStage.y > GameInfo::height / 2.0 ? 1 : -1;
    if (requested_ != 0) direction_ = requested_;
    const std::string& code = CountryInfo::Instance().country();
    stopAtLabel(countryName(), code);
    stopAtLabel(flag(), code);
    layoutList();
    listen(true);
    // The Chinese version offers no choice: the box is hidden and "cn" is recorded and announced
    // as if picked.
    if (GameInfo::cnversion) {
        setVisible(false);
        choose(CountryType::CHINA);
    }
}

void CountriesBox::layoutList() {
    rt::Sprite* list = popList();
    rt::MovieClip* box = selectbox();
    if (!list || !box) return;
    auto blank = list->getChildByName(kBlank);
    if (!blank) return;
    const double w = blank->width();
    // One less than the cell's height, so neighbouring rows overlap by one unit.
    const double h = blank->height() - 1;
    codes_ = CountryInfo::Instance().countryGroup();
    const auto n = static_cast<int>(codes_.size());
    if (direction_ == 1) {
        // Rounded up, so an odd last item gets its own row. With 5 codes, h 20 and the box at y
        // 300 there are 3 rows and the list sits at 260. Its rows begin one h higher, at 240, 260
        // and 280, ending at the box.
        const int rows = (n + 1) / 2;
        list->setY(box->y() - rows * h + h);
    } else {
        // The added h cancels the one taken off each item's y, so the first row starts at the
        // box's lower edge.
        list->setY(box->y() + box->height() + h);
    }
    list->setVisible(false);
    blank->setVisible(false);
    placed_.clear();
    for (int i = 0; i < n; ++i) {
        const std::string name = kItemMark + codes_[static_cast<std::size_t>(i)];
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(list->getChildByName(name));
        // A code without an item in the art is skipped but keeps its cell, which leaves a gap.
        if (!item) continue;
        item->setMouseChildren(false);
        item->setButtonMode(true);
        item->stop();
        if (auto itemFlag =
                std::dynamic_pointer_cast<rt::MovieClip>(item->getChildByName("flag"))) {
            itemFlag->setMouseEnabled(false);
            itemFlag->setMouseChildren(false);
            stopAtLabel(itemFlag.get(), codes_[static_cast<std::size_t>(i)]);
        }
        placed_.insert(name);
        // Even indexes go left and odd ones right. With w 100 and h 20, index 3 lands at x 99 and
        // y 0, the columns overlapping by one unit as the rows do.
        const int column = i % 2;
        item->setX(w * column - column);
        item->setY(h * (i / 2) - h);
        item->setVisible(true);
    }
    // The art may hold items for codes outside this country group; those not placed above are
    // hidden.
    for (int c = 0; c < list->numChildren(); ++c) {
        const auto& child = list->getChildAt(c);
        if (child->name().find(kItemMark) != std::string::npos && !placed_.count(child->name())) {
            child->setVisible(false);
        }
    }
    // An odd count leaves the last right-hand cell empty, and the filler covers it. With 5 codes
    // it stands at y h, level with the fifth item.
    if (n % 2 == 1) {
        blank->setVisible(true);
        blank->setX(w - 1);
        blank->setY(h * (n / 2) - h);
    }
}

void CountriesBox::listen(bool on) {
    // Adding and removing share the same type and listener pairs, since a removal must match what
    // was added.
    auto toggle = [on](rt::EventDispatcher& target, const char* type, const rt::Listener& l) {
        if (on) {
            target.addEventListener(type, l, false, 0, true);
        } else {
            target.removeEventListener(type, l);
        }
    };
    toggle(*this, rt::MouseEvent::ROLL_OVER, rt::Listener(this, &CountriesBox::onRollOver));
    toggle(*this, rt::MouseEvent::ROLL_OUT, rt::Listener(this, &CountriesBox::onRollOut));
    toggle(*this, rt::MouseEvent::CLICK, rt::Listener(this, &CountriesBox::onClickBox));
    if (rt::Sprite* list = popList()) {
        // Listening on the list serves all its items at once; itemOf then sorts out which one was
        // meant.
        toggle(*list, rt::MouseEvent::MOUSE_OVER, rt::Listener(this, &CountriesBox::onItemOver));
        toggle(*list, rt::MouseEvent::MOUSE_OUT, rt::Listener(this, &CountriesBox::onItemOut));
    }
}

void CountriesBox::onRollOver(rt::Event&) {
    if (rt::Sprite* list = popList()) list->setVisible(true);
}

void CountriesBox::onRollOut(rt::Event&) {
    if (rt::Sprite* list = popList()) list->setVisible(false);
}

void CountriesBox::onItemOver(rt::Event& event) {
    if (rt::MovieClip* item = itemOf(event)) item->gotoAndStop(2);
}

void CountriesBox::onItemOut(rt::Event& event) {
    if (rt::MovieClip* item = itemOf(event)) item->gotoAndStop(1);
}

void CountriesBox::onClickBox(rt::Event& event) {
    rt::MovieClip* item = itemOf(event);
    if (!item) return;
    // The item's name less its mark is the code; a name too short gives the empty code.
    const std::string& name = item->name();
    const std::string code = name.size() > 2 ? name.substr(2) : std::string();
    stopAtLabel(flag(), code);
    auto itemFlag = std::dynamic_pointer_cast<rt::MovieClip>(item->getChildByName("flag"));
    if (rt::MovieClip* title = countryName(); title && itemFlag) {
        // The title is set by frame number, not by label, so its frames must follow the same order
        // as those of the item's flag.
        title->gotoAndStop(itemFlag->currentFrame());
    }
    choose(code);
    if (rt::Sprite* list = popList()) list->setVisible(false);
}

void CountriesBox::choose(const std::string& code) {
    // The row is set before the announcement, because listeners such as the menu read the new
    // country from it.
    CountryInfo::Instance().country(code);
    CountryCookie::Instance().country(code);
    Dispatcher::langChanged();
}

void CountriesBox::delEvent(rt::Event*) {
    listen(false);
    endRelease();
}

void CountriesBox::destroy() {
    // The listeners go before the art, because the list is reached through the art. Afterwards
    // each part lookup gives null, so a late handler or delEvent finds no list.
    if (isSetUp()) listen(false);
    madeArt_.reset();
    selfIsArt_ = false;
}

void CountriesBox::registerSymbol() {
    rt::Library::registerSymbol(SYMBOL, [] { return std::make_shared<CountriesBox>(); });
}

}  // namespace framework
