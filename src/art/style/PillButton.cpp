#include "art/style/PillButton.h"

#include <array>

#include "art/style/Style.h"
#include "art/text/Captions.h"
#include "art/text/TranTextArt.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Timeline.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/text/TextField.h"

namespace art {

namespace {

constexpr std::array<Style::ButtonState, 4> STATES = {
    Style::ButtonState::Up, Style::ButtonState::Over, Style::ButtonState::Selected,
    Style::ButtonState::Disabled};

rt::ChildFactory pillFactory(const PillButton::Look& look, Style::ButtonState state) {
    return rt::ChildFactory(rt::ChildFactory::Fn([look, state] {
        auto shape = std::make_shared<rt::Shape>();
        Style::pill(shape->graphics(), 0, 0, look.width, look.height, look.fill, state);
        return shape;
    }));
}

rt::ChildFactory captionFactory(const PillButton::Look& look) {
    auto make = [look](const std::string& words, const std::string& font, double points) {
        auto text = std::make_shared<rt::TextField>();
        text->setSelectable(false);
        text->setDefaultTextFormat(rt::TextFormat(font, points, Palette::WHITE, true, std::nullopt,
                                                  std::nullopt, rt::TextFormatAlign::Center));
        text->setWidth(look.width);
        text->setHeight(look.height);
        text->setText(words);
        // The box keeps the pill's width and takes the text's height.
        text->setHeight(text->textHeight() + 4);
        return text;
    };
    // A thin dark rim keeps the caption readable on the light looks.
    auto rim = [fill = look.fill](rt::DisplayObjectPtr caption) {
        caption->setFilters(
            {std::make_shared<rt::GlowFilter>(Palette::outlineFor(fill), 0.9, 2.5, 2.5, 3)});
        return caption;
    };
    if (const auto* texts = Captions::find(look.caption)) {
        // Translations stay inside the pill, with a margin at each end.
        auto clip = TranTextArt::clip(*texts, rt::TextFormat::kCaptionFont, look.fontSize,
                                      look.width - 16, make);
        return rt::ChildFactory(rt::ChildFactory::Fn([clip, rim] { return rim(clip.create()); }));
    }
    return rt::ChildFactory(rt::ChildFactory::Fn([look, make, rim] {
        return rim(make(look.caption, rt::TextFormat::kCaptionFont, look.fontSize));
    }));
}

}  // namespace

std::shared_ptr<const rt::Timeline> PillButton::timeline(const Look& look) {
    auto t = std::make_shared<rt::Timeline>(4);
    for (int f = 1; f <= 4; ++f) {
        t->place(f, {"pill" + std::to_string(f), pillFactory(look, STATES[f - 1]), 1, {}, {}});
    }
    // One caption across the frames; pressed in it sits a pixel lower, disabled it fades.
    const auto caption = captionFactory(look);
    // The timeline places the caption, so its vertical centring is part of the placement.
    const double top = (look.height - caption.create()->height()) / 2;
    t->placeSpan(1, 2, {"label", caption, 2, rt::Matrix::translation(0, top), {}});
    t->place(3, {"label", caption, 2, rt::Matrix::translation(0, top + 1), {}});
    rt::ColorTransform faded;
    faded.alphaMultiplier = 0.5;
    t->place(4, {"label", caption, 2, rt::Matrix::translation(0, top), faded});
    return t;
}

std::shared_ptr<rt::MovieClip> PillButton::make(const Look& look) {
    auto clip = std::make_shared<rt::MovieClip>(timeline(look));
    clip->stop();
    return clip;
}

}  // namespace art
