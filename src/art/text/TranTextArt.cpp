#include "art/text/TranTextArt.h"

#include <optional>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Timeline.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"

namespace art {

namespace {

constexpr double kShrinkStep = 0.94;
constexpr double kSmallest = 0.6;

// What the first frame's text measures, found once per timeline and shared by its frames.
struct Reference {
    int lines = 1;
    double height = 0;
};

struct Shared {
    TranTextArt::Texts texts;
    std::string font;
    double size = 12;
    double maxWidth = 0;
    TranTextArt::FieldMaker make;
    std::optional<Reference> reference;
    std::array<std::optional<double>, TranTextArt::FRAMES> fitted;

    const Reference& ref() {
        if (!reference) {
            auto field = make(texts[0], TranTextArt::fontFor(1, font), size);
            reference = Reference{field->numLines(), field->height()};
        }
        return *reference;
    }

    // Lines of a CJK face stand taller than Latin ones, so a block of several lines must also
    // keep to the first frame's height, or its last line runs into what lies below.
    bool fits(const rt::TextField& field) {
        const Reference& r = ref();
        return field.numLines() <= r.lines && (r.lines == 1 || field.height() <= r.height) &&
               (maxWidth <= 0 || field.textWidth() <= maxWidth);
    }

    // The language's field at the largest size that fits, down to 60 % of the size.
    std::shared_ptr<rt::TextField> field(int language) {
        const auto i = static_cast<std::size_t>(language - 1);
        const std::string face = TranTextArt::fontFor(language, font);
        if (fitted[i]) return make(texts[i], face, *fitted[i]);
        double s = size;
        auto f = make(texts[i], face, s);
        while (!fits(*f) && s * kShrinkStep >= size * kSmallest) {
            s *= kShrinkStep;
            f = make(texts[i], face, s);
        }
        fitted[i] = s;
        return f;
    }
};

}  // namespace

std::string TranTextArt::fontFor(int language, const std::string& latin) {
    if (language == 16) return "Noto Sans CJK JP";
    if (language == 17) return "Noto Sans CJK SC";
    return latin;
}

std::shared_ptr<const rt::Timeline> TranTextArt::timeline(const Texts& texts,
                                                          const std::string& font, double size,
                                                          double maxWidth, FieldMaker make) {
    auto shared = std::make_shared<Shared>();
    shared->texts = texts;
    shared->font = font;
    shared->size = size;
    shared->maxWidth = maxWidth;
    shared->make = std::move(make);
    auto t = std::make_shared<rt::Timeline>(FRAMES);
    for (int k = 1; k <= FRAMES; ++k) {
        t->place(k, {"text",
                     rt::ChildFactory(rt::ChildFactory::Fn([shared, k] {
                         auto field = shared->field(k);
                         // A one-line caption keeps its middle where the first frame has it.
                         if (shared->ref().lines == 1) {
                             field->setY((shared->ref().height - field->height()) / 2);
                         }
                         auto holder = std::make_shared<rt::Sprite>();
                         holder->setMouseChildren(false);
                         holder->addChild(field);
                         return holder;
                     })),
                     1,
                     {},
                     {}});
    }
    return t;
}

std::shared_ptr<rt::MovieClip> TranTextArt::make(std::shared_ptr<const rt::Timeline> timeline) {
    if (rt::ClassRegistry::has(CLASS_NAME)) {
        if (auto clip =
                rt::ClassRegistry::createAs<rt::MovieClip, std::shared_ptr<const rt::Timeline>>(
                    CLASS_NAME, timeline)) {
            return clip;
        }
    }
    auto clip = std::make_shared<rt::MovieClip>(std::move(timeline));
    clip->stop();
    return clip;
}

rt::ChildFactory TranTextArt::clip(const Texts& texts, const std::string& font, double size,
                                   double maxWidth, FieldMaker make) {
    auto t = timeline(texts, font, size, maxWidth, std::move(make));
    return rt::ChildFactory(rt::ChildFactory::Fn([t] { return TranTextArt::make(t); }));
}

}  // namespace art
