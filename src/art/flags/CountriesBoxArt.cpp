/*
 * Builds the country chooser's box out of nested timelines and registers it under one symbol. The
 * order of FlagArt::codes() sets the frames of the flag and name clips and the depths of the
 * list's items, and each code must also be a key of names(). Small helpers wrap labels, cells and
 * flags in factories, which registerSymbols() nests into the list and then the box. The timelines
 * are built once, at registration, while text fields and their holders are made when a factory's
 * create() runs.
 */
#include "art/flags/CountriesBoxArt.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "art/flags/FlagArt.h"
#include "art/screens/ScreenArt.h"
#include "art/style/Palette.h"
#include "art/text/TranTextArt.h"
#include "runtime/display/Graphics.h"
#include "runtime/display/Library.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace art {

namespace {

constexpr Palette::Rgb kPanel = 0x1d2b3a;
constexpr Palette::Rgb kCell = 0x2e3f52;
constexpr Palette::Rgb kCellOver = 0x3a86ff;
constexpr double kShrinkStep = 0.94;
// Together with kShrinkStep this allows at most six sizes: a label of size 12 goes 12, 11.28 and
// so on down to 8.81, because the next step, 8.28, would fall below 12 * 0.7 = 8.4.
constexpr double kSmallest = 0.7;
constexpr double kGutters = 4;  // a text field's inner margins, both sides

// Each country's name in its own language.
const std::map<std::string, std::string>& names() {
    static const std::map<std::string, std::string> all = {{"arg", "Argentina"},
                                                           {"mx", "México"},
                                                           {"ar", "العالم العربي"},
                                                           {"br", "Brasil"},
                                                           {"cn", "中国"},
                                                           {"de", "Deutschland"},
                                                           {"es", "España"},
                                                           {"fr", "France"},
                                                           {"id", "Indonesia"},
                                                           {"in", "India"},
                                                           {"it", "Italia"},
                                                           {"jp", "日本"},
                                                           {"nl", "Nederland"},
                                                           {"pl", "Polska"},
                                                           {"pt", "Portugal"},
                                                           {"ru", "Россия"},
                                                           {"se", "Sverige"},
                                                           {"en_uk", "United Kingdom"},
                                                           {"en_us", "United States"},
                                                           {"cl", "Chile"},
                                                           {"co", "Colombia"},
                                                           {"ve", "Venezuela"},
                                                           {"pe", "Perú"},
                                                           {"ua", "Україна"},
                                                           {"tr", "Türkiye"}};
    return all;
}

// Only the Japanese and Chinese names take a face from TranTextArt; the others, Arabic and
// Cyrillic included, are set in DejaVu Sans.
std::string faceFor(const std::string& code) {
    if (code == "jp") return TranTextArt::fontFor(16, "");
    if (code == "cn") return TranTextArt::fontFor(17, "");
    return "DejaVu Sans";
}

// A bold white one-line label, a little smaller when the words would run past `width`.
rt::ChildFactory label(const std::string& words, const std::string& face, double size,
                       double width) {
    return rt::ChildFactory(rt::ChildFactory::Fn([=] {
        auto field = std::make_shared<rt::TextField>();
        field->setSelectable(false);
        field->setMouseEnabled(false);
        field->setWidth(width);
        // The format is set before the text on each pass, so the words are measured at the size
        // being tried. The loop ends at the first size that fits or at the smallest one allowed,
        // where the words may still be wider than the field.
        for (double s = size;; s *= kShrinkStep) {
            field->setDefaultTextFormat(rt::TextFormat(face, s, Palette::WHITE, true));
            field->setText(words);
            if (field->textWidth() + kGutters <= width || s * kShrinkStep < size * kSmallest) break;
        }
        field->setHeight(field->textHeight() + 4);
        return field;
    }));
}

// `child` with its middle at `middle`: the CJK faces have a taller line box than the Latin one.
rt::ChildFactory centred(rt::ChildFactory child, double middle) {
    // The child's height is known only once it exists, so the offset is worked out inside the
    // factory: with `middle` 15, a label 18 high gets y = 6. The offset sits on the child within a
    // holder, which leaves the holder's own position to the timeline.
    return rt::ChildFactory(rt::ChildFactory::Fn([child = std::move(child), middle] {
        auto made = child.create();
        made->setY(middle - made->height() / 2);
        auto holder = std::make_shared<rt::Sprite>();
        holder->setMouseChildren(false);
        holder->addChild(made);
        return holder;
    }));
}

// A clip with one frame per country, labelled with its code, drawn by `draw`.
std::shared_ptr<rt::Timeline> byCountry(
    const std::function<rt::ChildFactory(const std::string& code)>& child) {
    const auto& codes = FlagArt::codes();
    auto t = std::make_shared<rt::Timeline>(static_cast<int>(codes.size()));
    // Frames count from 1, so "arg" is frame 1 and "tr" frame 25. `child` is called here for each
    // code, while the timeline is being built.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        t->label(f, codes[i]);
        t->place(f, ScreenArt::at("art", child(codes[i]), 1, 0, 0));
    }
    return t;
}

rt::ChildFactory flagClip(double w, double h) {
    return ScreenArt::clip(byCountry([w, h](const std::string& code) {
        return ScreenArt::drawing(
            [code, w, h](rt::Graphics& g) { FlagArt::draw(g, code, 0, 0, w, h); });
    }));
}

rt::ChildFactory cell(Palette::Rgb fill) {
    return ScreenArt::drawing([fill](rt::Graphics& g) {
        // The line is centred on the rectangle's edge, so an edge from 0.5 to 74.5 paints 0 to 75.
        g.lineStyle(1, Palette::darker(fill, 0.4));
        g.beginFill(fill);
        // The outline stays inside the cell, so the cell measures exactly its size.
        g.drawRect(0.5, 0.5, CountriesBoxArt::CELL_W - 1, CountriesBoxArt::CELL_H - 1);
        g.endFill();
        g.lineStyle();
    });
}

// A stopped one-frame clip of a plain background.
rt::ChildFactory backed(rt::ChildFactory bg) {
    auto t = std::make_shared<rt::Timeline>(1);
    t->place(1, ScreenArt::at("bg", std::move(bg), 1, 0, 0));
    return ScreenArt::clip(t);
}

// `flag`: the list's flag clip, one timeline for every item.
rt::ChildFactory item(const std::string& code, const rt::ChildFactory& flag) {
    auto t = std::make_shared<rt::Timeline>(2);
    // The two backgrounds share depth 1 on different frames, so moving the clip from frame 1 to 2
    // swaps the fill while the flag and the code stay on top.
    t->place(1, ScreenArt::at("bg", cell(kCell), 1, 0, 0));
    t->place(2, ScreenArt::at("bgOver", cell(kCellOver), 1, 0, 0));
    // The flag is 27 x 18, so (25 - 18) / 2 = 3.5 centres it in the cell's height. It ends at x =
    // 32, and the code's field runs from 35 to 75, the cell's right edge.
    t->placeSpan(1, 2, ScreenArt::at("flag", flag, 2, 5, 3.5));
    std::string shown = code;
    // "en_uk" is shown as "EN-UK". The parameter is unsigned char because std::toupper is
    // undefined for negative values other than EOF.
    std::transform(shown.begin(), shown.end(), shown.begin(), [](unsigned char c) {
        return c == '_' ? '-' : static_cast<char>(std::toupper(c));
    });
    t->placeSpan(1, 2, ScreenArt::at("code", label(shown, "DejaVu Sans", 10, 40), 3, 35, 5));
    return ScreenArt::clip(t);
}

}  // namespace

void CountriesBoxArt::registerSymbols() {
    auto list = std::make_shared<rt::Timeline>(1);
    int depth = 1;
    list->place(1, ScreenArt::at("_blank", backed(cell(0x24313f)), depth++, 0, 0));
    // One clip of 25 flags serves all the items, instead of 25 drawings for each of them. Nothing
    // in item() picks a frame of it.
    const auto itemFlag = flagClip(27, 18);
    for (const auto& code : FlagArt::codes()) {
        // "_blank" has depth 1 and the items 2 to 26. They all sit at 0, 0, so the list has no
        // layout of its own yet.
        list->place(1, ScreenArt::at("l_" + code, item(code, itemFlag), depth++, 0, 0));
    }

    auto box = std::make_shared<rt::Timeline>(1);
    box->place(1, ScreenArt::at("selectbox", backed(ScreenArt::drawing([](rt::Graphics& g) {
                                    g.lineStyle(1.5, 0x0d151e);
                                    g.beginFill(kPanel, 0.92);
                                    g.drawRoundRect(0, 0, WIDTH, HEIGHT, 10);
                                    g.endFill();
                                    g.lineStyle();
                                })),
                                1, 0, 0));
    // At 30 x 20 the flag is centred by (30 - 20) / 2 = 5. The name's field starts at 42 and is
    // 106 wide, so it ends at 148, just inside the panel's 150.
    box->place(1, ScreenArt::at("flag", flagClip(30, 20), 2, 6, 5));
    box->place(1,
               ScreenArt::at("countryName", ScreenArt::clip(byCountry([](const std::string& code) {
                                 // at() throws std::out_of_range for a code with no name, and it
                                 // runs during registration, so a country added to
                                 // FlagArt::codes() needs an entry in names() as well.
                                 return centred(label(names().at(code), faceFor(code), 12, 106),
                                                HEIGHT / 2);
                             })),
                             3, 42, 0));
    // The highest depth, so the list lies over the panel, the flag and the name.
    box->place(1, ScreenArt::at("popList", ScreenArt::clip(list), 4, 0, 0));
    const auto made = ScreenArt::clip(box);
    rt::Library::registerSymbol(SYMBOL, [made] { return made.create(); });
}

}  // namespace art
