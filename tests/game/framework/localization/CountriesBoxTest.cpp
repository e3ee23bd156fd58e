/*
 * Drives the country chooser through a real stage and checks its layout, the direction its list
 * opens in, and what a choice changes. A pointer move over the select box opens the list, and a
 * click on a flag then updates CountryInfo, CountryCookie, the box and the texts on the stage. The
 * chooser reads shared settings from GameInfo and CountryInfo, so they have to be set before a box
 * is placed. Boxes are removed from the stage between cases so that an earlier one cannot take
 * part in the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "art/ArtSymbols.h"
#include "art/flags/CountriesBoxArt.h"
#include "framework/localization/CountryCookie.h"
#include "framework/localization/CountryInfo.h"
#include "framework/localization/GameInfo.h"
#include "framework/localization/display/CountriesBox.h"
#include "framework/localization/display/Dispatcher.h"
#include "framework/localization/display/TranText.h"
#include "runtime/display/Library.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"

namespace {

using framework::CountriesBox;
using framework::CountryInfo;
using framework::GameInfo;

constexpr double kW = art::CountriesBoxArt::CELL_W;
// Rows are one unit closer together than a cell is high, so neighbouring cells overlap by that
// unit. Columns do the same, which the tests write as kW * col - col.
constexpr double kH = art::CountriesBoxArt::CELL_H - 1;

class CountriesBoxTest : public StartupFixture {
protected:
    // The symbols must be registered before place() asks the library for a chooser. The portal is
    // set twice because GameInfo and CountryInfo hold it separately, and the height of 510 is what
    // the direction test's limit of 255 comes from.
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        framework::TranText::registerClass();
        CountriesBox::registerSymbol();
        GameInfo::height = 510;
        GameInfo::portal = "tween";
        GameInfo::cnversion = false;
        CountryInfo::Instance().portal("tween");
        CountryInfo::Instance().country("en_us");
    }
    void TearDown() override {
        GameInfo::height = 400;
        GameInfo::portal = "family";
        GameInfo::cnversion = false;
        StartupFixture::TearDown();
    }
    // The chooser as the main class places it, at the top right of the stage, or at `y`.
    std::shared_ptr<CountriesBox> place(double y = 0, int direction = 0) {
        auto box =
            std::dynamic_pointer_cast<CountriesBox>(rt::Library::create(CountriesBox::SYMBOL));
        // The requested direction and the position are set before the box joins the stage, because
        // the direction depends on both. A request of 0 leaves the choice to the box.
        box->setMenuDirection(direction);
        box->setX(stage().stageWidth() - box->width());
        box->setY(y);
        stage().addChild(box);
        return box;
    }
    // Flags are found by name, "l_" plus the code. The result is dereferenced at once, so the code
    // must have an entry in the list.
    static rt::DisplayObject& item(const CountriesBox& box, const std::string& code) {
        return *box.popList()->getChildByName("l_" + code);
    }
    // Gives the centre in stage coordinates, which is what pointerMove() and click() are fed with.
    rt::Point middleOf(const rt::DisplayObject& o) {
        auto r = o.getBounds(&stage());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

TEST_F(CountriesBoxTest, TwentyFiveCodesMakeThirteenRowsWithTheFillerLast) {
    auto box = place();
    EXPECT_EQ(box->direction(), -1);
    auto* list = box->popList();
    EXPECT_FALSE(list->visible());
    const auto& codes = CountryInfo::Instance().countryGroup();
    ASSERT_EQ(codes.size(), 25U);
    // Codes fill two columns row by row, and the first row lies at -kH. Index 3 gives column 1,
    // row 1, so x = kW - 1 and y = 0; index 24 gives column 0, row 12, so x = 0 and y = 11 * kH.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto& it = item(*box, codes[i]);
        const double col = static_cast<double>(i % 2);
        EXPECT_TRUE(it.visible()) << codes[i];
        EXPECT_DOUBLE_EQ(it.x(), kW * col - col) << codes[i];
        EXPECT_DOUBLE_EQ(it.y(), kH * static_cast<double>(i / 2) - kH) << codes[i];
    }
    // An odd number of codes leaves the right cell of the last row free, and the filler takes it.
    auto blank = list->getChildByName("_blank");
    EXPECT_TRUE(blank->visible());
    EXPECT_DOUBLE_EQ(blank->x(), kW - 1);
    EXPECT_DOUBLE_EQ(blank->y(), kH * 12 - kH);
    // Downward: the first row starts at the bottom of the select box.
    EXPECT_DOUBLE_EQ(list->y() + item(*box, "arg").y(),
                     box->selectbox()->y() + box->selectbox()->height());
    EXPECT_EQ(box->flag()->currentFrameLabel(), "en_us");
    EXPECT_EQ(box->countryName()->currentFrameLabel(), "en_us");
}

TEST_F(CountriesBoxTest, OneCountryGroupHidesTheOthersAndShowsTheFiller) {
    CountryInfo::Instance().portal("teen");
    GameInfo::portal = "teen";
    auto box = place();
    const auto& codes = CountryInfo::Instance().countryGroup();
    ASSERT_EQ(codes.size(), 1U);
    auto* list = box->popList();
    int shown = 0;
    for (int c = 0; c < list->numChildren(); ++c) {
        const auto& child = list->getChildAt(c);
        // Matches names that start with "l_", so the filler and other parts of the list are not
        // counted as flags.
        if (child->name().rfind("l_", 0) == 0 && child->visible()) ++shown;
    }
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(item(*box, codes[0]).visible());
    auto blank = list->getChildByName("_blank");
    EXPECT_TRUE(blank->visible());
    EXPECT_DOUBLE_EQ(blank->x(), kW - 1);
    // With a single code the filler shares row 0, hence kH * 0 - kH.
    EXPECT_DOUBLE_EQ(blank->y(), -kH);
}

TEST_F(CountriesBoxTest, ListOpensAwayFromTheNearerEdgeUnlessTold) {
    // Half of the height of 510 is 255. A box at 255 still opens downward (-1) and one at 256
    // opens upward (1), while a request of 1 or -1 wins even where the nearer edge speaks against
    // it.
    const struct {
        double y;
        int requested;
        int direction;
    } cases[] = {{0, 0, -1}, {255, 0, -1}, {256, 0, 1}, {400, 0, 1}, {0, 1, 1}, {400, -1, -1}};
    for (const auto& c : cases) {
        auto box = place(c.y, c.requested);
        EXPECT_EQ(box->direction(), c.direction) << c.y << " " << c.requested;
        if (c.direction == 1) {
            // Upward: the last of the 13 rows ends at the top of the select box.
            auto* list = box->popList();
            // The last row sits at 12 * kH - kH inside the list. Added to the list's own y this
            // gives the select box's top minus kH, so one row step further down it meets the box.
            EXPECT_DOUBLE_EQ(list->y(), box->selectbox()->y() - 13 * kH + kH);
        }
        stage().removeChild(box.get());
    }
}

// Choosing a flag switches every text on the stage at once, saves the code and closes the list.
TEST_F(CountriesBoxTest, ChoosingAFlagSwitchesEveryTextAndSavesTheCode) {
    auto words = rt::Library::create("UI_MainMenu");
    stage().addChild(words);
    auto box = place();
    // The list is hidden until the pointer reaches the select box, so this move has to come before
    // a flag can be hovered or clicked.
    runtime().pointerMove(middleOf(*box->selectbox()));
    EXPECT_TRUE(box->popList()->visible());
    runtime().pointerMove(middleOf(item(*box, "de")));
    EXPECT_EQ(dynamic_cast<rt::MovieClip&>(item(*box, "de")).currentFrame(), 2);
    runtime().click(middleOf(item(*box, "de")));
    EXPECT_EQ(CountryInfo::Instance().country(), "de");
    EXPECT_EQ(framework::CountryCookie::Instance().country(), "de");
    EXPECT_EQ(box->flag()->currentFrameLabel(), "de");
    EXPECT_EQ(box->countryName()->currentFrameLabel(), "de");
    EXPECT_FALSE(box->popList()->visible());

    int texts = 0;
    // A std::function is used because the lambda has to call itself to reach texts nested at any
    // depth.
    std::function<void(const rt::DisplayObjectContainer&)> walk =
        [&](const rt::DisplayObjectContainer& c) {
            for (int i = 0; i < c.numChildren(); ++i) {
                const auto& child = c.getChildAt(i);
                if (auto* t = dynamic_cast<framework::TranText*>(child.get())) {
                    ++texts;
                    // Frames follow the language number, which is 5 for "de".
                    EXPECT_EQ(t->currentFrame(), 5);
                }
                if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
                    walk(*inner);
            }
        };
    walk(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(words));
    // Without a minimum the walk would also pass if it found no texts at all.
    EXPECT_GE(texts, 6);

    // The filler and the box's own parts choose nothing.
    runtime().pointerMove(middleOf(*box->selectbox()));
    // The choice above closed the list, so it was opened again for the filler to be under the
    // click.
    auto blank = box->popList()->getChildByName("_blank");
    runtime().click(middleOf(*blank));
    runtime().click(middleOf(*box->flag()));
    EXPECT_EQ(CountryInfo::Instance().country(), "de");

    stage().removeChild(box.get());
    // The local pointer keeps the removed box alive, so its dropped click listener can still be
    // checked.
    EXPECT_FALSE(box->hasEventListener("click"));
}

// Every country's name, in whatever script, has its glyphs, stays inside the box and sits on
// the box's middle line.
TEST_F(CountriesBoxTest, EveryCountryNameFitsTheBoxInItsScript) {
    for (const auto& code : CountryInfo::Instance().countryGroup()) {
        // The country is set first so that the new box starts out with this name.
        CountryInfo::Instance().country(code);
        auto box = place();
        auto* name = box->countryName();
        rt::TextField* field = nullptr;
        std::function<void(const rt::DisplayObjectContainer&)> find =
            [&](const rt::DisplayObjectContainer& c) {
                // Stops at the first text field found, also when it was found deeper down.
                for (int i = 0; i < c.numChildren() && !field; ++i) {
                    const auto& child = c.getChildAt(i);
                    field = dynamic_cast<rt::TextField*>(child.get());
                    if (auto* inner = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
                        find(*inner);
                }
            };
        find(*name);
        ASSERT_NE(field, nullptr) << code;
        EXPECT_EQ(field->missingGlyphs(), 0) << code;
        EXPECT_EQ(field->numLines(), 1) << code;
        EXPECT_LE(field->textWidth() + 4, field->width()) << code;
        // Both rectangles are taken in the box's coordinates, otherwise their edges could not be
        // compared.
        const auto inBox = field->getBounds(box.get());
        const auto panel = box->selectbox()->getBounds(box.get());
        EXPECT_LE(inBox.x + inBox.width, panel.x + panel.width) << code;
        EXPECT_NEAR(inBox.y + inBox.height / 2, panel.y + panel.height / 2, 1) << code;
        stage().removeChild(box.get());
    }
}

TEST_F(CountriesBoxTest, ChineseEditionChoosesChinaAtOnceAndHides) {
    // Has to be set before the box is placed: the choice, the saved code and the hiding all happen
    // without a click.
    GameInfo::cnversion = true;
    auto box = place();
    EXPECT_FALSE(box->visible());
    EXPECT_EQ(CountryInfo::Instance().country(), "cn");
    EXPECT_EQ(CountryInfo::Instance().language(), 17);
    EXPECT_EQ(framework::CountryCookie::Instance().country(), "cn");
}

TEST_F(CountriesBoxTest, DorrinPortalHidesTheChooser) {
    // CountryInfo stays on "tween" here, so the hiding follows GameInfo's portal alone.
    GameInfo::portal = "dorrin";
    EXPECT_FALSE(place()->visible());
}

// The open chooser over the main menu, for the eye.
TEST_F(CountriesBoxTest, OpenChooserPicture) {
    stage().addChild(rt::Library::create("UI_MainMenu"));
    auto box = place();
    CountryInfo::Instance().country("ru");
    // The country was changed without a click on a flag, so the displays have to be told
    // separately.
    framework::Dispatcher::langChanged();
    runtime().pointerMove(middleOf(*box->selectbox()));
    runtime().pointerMove(middleOf(item(*box, "ar")));
    EXPECT_TRUE(runtime().renderPng(outputPath("countries_box_open.png").string()));
}

}  // namespace
