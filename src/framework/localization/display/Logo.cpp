/*
 * Fits logo art into a fixed box and makes it a link to the more-games page. initEvent picks the
 * clip that holds the art, gives its frames the layout script, shows the portal host's frame and
 * starts listening. A language change selects the host's frame again, and the frame scripts repeat
 * the fit. delEvent takes the listeners off, and destroy lets go of the art made here.
 */
#include "framework/localization/display/Logo.h"

#include <algorithm>

#include "framework/localization/CountryInfo.h"
#include "framework/localization/Handler.h"
#include "framework/localization/display/Dispatcher.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/events/MouseEvent.h"

namespace framework {

Logo::Logo(std::shared_ptr<const rt::Timeline> timeline)
    : AbstractBindingDisplay(std::move(timeline), "Logo") {}

Logo::~Logo() {
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                                 &Logo::onLanguageChanged);
}

// Limits stay between 0 and the box size: 500 becomes 200, and -5 becomes 0. A new limit shows
// only at the next layout.
void Logo::maxWidth(double value) {
    maxWidth_ = std::clamp(value, 0.0, static_cast<double>(MAX_WIDTH));
}

void Logo::maxHeight(double value) {
    maxHeight_ = std::clamp(value, 0.0, static_cast<double>(Max_HEIGHT));
}

rt::MovieClip* Logo::logoClip() const {
    if (selfIsClip_)
        return const_cast<Logo*>(this);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    return madeClip_.get();
}

void Logo::initEvent(rt::Event*) {
    if (!beginSetUp()) return;
    setButtonMode(true);
    // A "displayArea_mc" child means the art is already placed in this component; otherwise the
    // children are replaced by art from the library.
    if (!getChildByName("displayArea_mc")) {
        removeChildren();
        madeClip_ = rt::Library::createAs<rt::MovieClip>("ArtVeltoLogoMc");
        // The publisher's logo art starts hidden.
        madeClip_->setVisible(false);
        addChild(madeClip_);
    } else {
        selfIsClip_ = true;
    }
    rt::MovieClip* clip = logoClip();
    // A transparent 10 by 10 rectangle that layout stretches over the scaled logo. It is added
    // last, so the art keeps child index 0, where layout looks for it.
    hitArea_ = std::make_shared<rt::Sprite>();
    auto fill = std::make_shared<rt::Shape>();
    fill->graphics().beginFill(0x336699, 0);
    fill->graphics().drawRect(0, 0, 10, 10);
    fill->graphics().endFill();
    hitArea_->addChild(fill);
    clip->addChild(hitArea_);
    if (auto area = clip->getChildByName("displayArea_mc")) area->setVisible(false);
    // Frames count from 1. Each one runs layout, because the art on another frame can have another
    // size.
    for (int f = 1; f <= clip->totalFrames(); ++f) clip->addFrameScript(f, this, &Logo::layout);
    showPortalHost();
    addEventListener(rt::MouseEvent::CLICK, this, &Logo::onClickLogo);
    Dispatcher::dispatcher().addEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                              &Logo::onLanguageChanged);
    // Fits the art now as well, since a host without its own frame causes no frame change.
    layout();
}

void Logo::showPortalHost() {
    rt::MovieClip* clip = logoClip();
    const std::string& host = CountryInfo::Instance().domain();
    // The art gives a frame per portal host; a host without one keeps the frame shown.
    if (clip && clip->timeline().frameOfLabel(host)) clip->gotoAndStop(host);
}

void Logo::layout() {
    rt::MovieClip* clip = logoClip();
    if (!clip || clip->numChildren() == 0) return;
    auto art = std::dynamic_pointer_cast<rt::Sprite>(clip->getChildAt(0));
    if (!art) return;
    // Back to natural size before measuring; otherwise a second layout would scale the already
    // scaled art.
    art->setScaleX(1);
    art->setScaleY(1);
    // A child named "wh", when there is one, gives the size to fit in place of the art's own
    // bounds.
    auto wh = clip->getChildByName("wh");
    double w = wh ? wh->width() : art->width();
    double h = wh ? wh->height() : art->height();
    // The smaller ratio keeps the proportions within both limits. With the default limits, 300 x
    // 100 art gets min(40/100, 150/300) = 0.4 and becomes 120 x 40; centred, it lands at x 40, y
    // 5. An empty size skips the division and keeps scale 1.
    if (w > 0 && h > 0) {
        const double factor = std::min(maxHeight_ / h, maxWidth_ / w);
        art->setScaleX(factor);
        art->setScaleY(factor);
        w *= factor;
        h *= factor;
    }
    // Alignment uses the whole box, not the size limits. A word that matches no case leaves that
    // coordinate as it was.
    if (alignHorizontal_ == "Left") {
        art->setX(0);
    } else if (alignHorizontal_ == "Right") {
        art->setX(MAX_WIDTH - w);
    } else if (alignHorizontal_ == "Center") {
        art->setX((MAX_WIDTH - w) / 2);
    }
    if (alignVertical_ == "Up") {
        art->setY(0);
    } else if (alignVertical_ == "Down") {
        art->setY(Max_HEIGHT - h);
    } else if (alignVertical_ == "Center") {
        art->setY((Max_HEIGHT - h) / 2);
    }
    if (hitArea_) {
        hitArea_->setX(art->x());
        hitArea_->setY(art->y());
        hitArea_->setWidth(w);
        hitArea_->setHeight(h);
    }
}

void Logo::onLanguageChanged(rt::Event&) {
    showPortalHost();
}

void Logo::onClickLogo(rt::Event&) {
    Handler::OnClickMoreGames(position_);
}

void Logo::removeListeners() {
    removeEventListener(rt::MouseEvent::CLICK, this, &Logo::onClickLogo);
    Dispatcher::dispatcher().removeEventListener(Dispatcher::LANGUAGE_CHANGED, this,
                                                 &Logo::onLanguageChanged);
}

void Logo::delEvent(rt::Event*) {
    stop();
    removeListeners();
    endRelease();
}

void Logo::destroy() {
    if (isSetUp()) removeListeners();
    if (auto* clip = madeClip_.get()) {
        // Empty delegates replace the layout scripts, since the art can outlive this pointer as a
        // child on the display list.
        for (int f = 1; f <= clip->totalFrames(); ++f) clip->addFrameScript(f, rt::Delegate<>());
    }
    madeClip_.reset();
    selfIsClip_ = false;
}

}  // namespace framework
