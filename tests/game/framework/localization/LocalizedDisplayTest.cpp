#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/text/Captions.h"
#include "art/text/TranTextArt.h"
#include "framework/localization/CountryInfo.h"
#include "framework/localization/Linker.h"
#include "framework/localization/Menu.h"
#include "framework/localization/display/BindingDisplayEvent.h"
#include "framework/localization/display/BindingDisplayManager.h"
#include "framework/localization/display/Copyright.h"
#include "framework/localization/display/Dispatcher.h"
#include "framework/localization/display/Dorrin.h"
#include "framework/localization/display/DorrinLoading.h"
#include "framework/localization/display/ExtButton.h"
#include "framework/localization/display/Logo.h"
#include "framework/localization/display/TranText.h"
#include "runtime/display/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"

namespace {

using framework::CountryInfo;
using framework::Dispatcher;

// The one hub that language changes are sent through. A listener left on it would outlive its
// test, so many tests end by asking whether it is empty.
rt::EventDispatcher& hub() {
    return Dispatcher::dispatcher();
}

// The text a caption clip shows now.
std::string shownText(const rt::MovieClip& clip) {
    // Each missing step gives "": no child named "text", an empty holder, or a first child that is
    // not a text field.
    auto holder = std::dynamic_pointer_cast<rt::Sprite>(clip.getChildByName("text"));
    if (!holder || holder->numChildren() == 0) return "";
    auto field = std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
    return field ? field->text() : "";
}

class LocalizedDisplay : public StartupFixture {
protected:
    // TranText has to be registered so that caption clips are created as that class. The start is
    // "en_us", whose language number 1 is also the first frame.
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        framework::TranText::registerClass();
        CountryInfo::Instance().portal("tween");
        CountryInfo::Instance().country("en_us");
    }
    // A caption of the art, made as the art makes it.
    static std::shared_ptr<framework::TranText> caption(const std::string& english) {
        const auto* texts = art::Captions::find(english);
        EXPECT_NE(texts, nullptr) << english;
        // The function passed in makes the text field for each text, so a test decides how fields
        // are set up. The cast gives null if the clip is not a TranText.
        return std::dynamic_pointer_cast<framework::TranText>(
            art::TranTextArt::clip(*texts, "DejaVu Sans", 14, 0,
                                   [](const std::string& s, const std::string& font, double size) {
                                       auto f = std::make_shared<rt::TextField>();
                                       f->setDefaultTextFormat(rt::TextFormat(font, size));
                                       f->setText(s);
                                       return f;
                                   })
                .create());
    }
    // Sends the event straight to the target, without a pointer position or hit test, so hidden or
    // empty objects can receive it too.
    static void click(rt::DisplayObject& target, const char* type = rt::MouseEvent::CLICK) {
        target.dispatchEvent(std::make_shared<rt::MouseEvent>(type));
    }
};

// Every country's language number picks the frame, and the frame holds that language's text.
TEST_F(LocalizedDisplay, TextClipsFollowEveryLanguageChangeAtOnce) {
    auto follows = caption("Play");
    auto fixed = caption("Play");
    ASSERT_TRUE(follows && fixed);
    // Switches off the following of language changes before the clip joins the stage, so it must
    // stay on frame 1 throughout.
    fixed->change(false);
    stage().addChild(follows);
    stage().addChild(fixed);
    const auto& texts = *art::Captions::find("Play");
    // "en_us" comes last so that frame 1 is reached by a real change from 19 and not just by
    // having started there.
    const struct {
        const char* code;
        int language;
    } cases[] = {{"en_uk", 2}, {"nl", 3},  {"fr", 4},  {"de", 5},   {"es", 6},  {"br", 7},
                 {"pt", 8},    {"it", 9},  {"se", 10}, {"pl", 11},  {"ru", 12}, {"tr", 13},
                 {"id", 14},   {"jp", 16}, {"cn", 17}, {"arg", 18}, {"mx", 19}, {"en_us", 1}};
    for (const auto& c : cases) {
        CountryInfo::Instance().country(c.code);
        // Setting the country alone does not reach clips already on the stage; they move on this
        // announcement.
        Dispatcher::langChanged();
        EXPECT_EQ(follows->currentFrame(), c.language) << c.code;
        // Frames count from 1 and the texts from 0, so "de" with language 5 shows texts[4],
        // "Spielen".
        EXPECT_EQ(shownText(*follows), texts[static_cast<std::size_t>(c.language - 1)]) << c.code;
        EXPECT_EQ(fixed->currentFrame(), 1) << c.code;
    }
    EXPECT_EQ(texts[16], "开始游戏");
    EXPECT_EQ(texts[4], "Spielen");
}

TEST_F(LocalizedDisplay, TextClipTakesTheLanguageWhenAddedAndOnlyOnce) {
    CountryInfo::Instance().country("ru");
    auto text = caption("Controls");
    // Before it joins the stage the clip neither knows the language nor listens, although "ru" is
    // already set.
    EXPECT_EQ(text->currentFrame(), 1);
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
    stage().addChild(text);
    EXPECT_EQ(text->currentFrame(), 12);
    EXPECT_EQ(shownText(*text), "Управление");
    EXPECT_TRUE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));

    // Off the stage it lets go of the hub; back on it, it stays set up no more.
    stage().removeChild(text.get());
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
    stage().addChild(text);
    CountryInfo::Instance().country("de");
    Dispatcher::langChanged();
    // Still the Russian frame after the change to "de". Set-up runs once in a clip's life, so a
    // clip that is taken off and put back keeps its last language.
    EXPECT_EQ(text->currentFrame(), 12);
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
}

// A clip released or freed while it still listens leaves nothing on the hub.
TEST_F(LocalizedDisplay, HubListenersGoWithDestroyAndWithTheClip) {
    auto destroyed = caption("Play");
    stage().addChild(destroyed);
    // The clip is still on the stage here, so destroy() by itself has to take the listener away.
    destroyed->destroy();
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));

    auto freed = caption("Play");
    // Sets the clip up without a stage, so no removal will ever clean up after it. Freeing the
    // last pointer has to do that.
    freed->initEvent();
    EXPECT_TRUE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
    freed.reset();
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
    // Announces once more with both clips let go, which would reach a freed object if a listener
    // had stayed.
    Dispatcher::langChanged();
}

TEST_F(LocalizedDisplay, ComponentsAnnounceTheirLifeCycle) {
    std::vector<std::string> seen;
    // Keeps one line per event, with " gone" added if the event no longer carries its component.
    // The expected lines have no such ending, so the component is still reachable even in the last
    // event.
    auto record = rt::Listener::fromFunction([&seen](rt::Event& e) {
        const auto& b = dynamic_cast<const framework::BindingDisplayEvent&>(e);
        seen.push_back(e.type() + " " + b.displayType() + (b.bindingDisplay() ? "" : " gone"));
    });
    auto& manager = framework::BindingDisplayManager::Instance();
    for (const char* type : {framework::BindingDisplayEvent::BINDING_DISPLAY_INIT,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_ADDED_TO_STAGE,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_REMOVE_TO_STAGE,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT}) {
        // The recorder is attached before the button is made, because the first event must not be
        // missed.
        manager.addEventListener(type, record);
    }
    auto button = std::make_shared<framework::ExtButton>();
    stage().addChild(button);
    // One removal causes two events, first the leaving of the stage and then the end of the
    // listeners.
    stage().removeChild(button.get());
    for (const char* type : {framework::BindingDisplayEvent::BINDING_DISPLAY_INIT,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_ADDED_TO_STAGE,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_REMOVE_TO_STAGE,
                             framework::BindingDisplayEvent::BINDING_DISPLAY_DEL_EVENT}) {
        // The manager is shared and the recorder refers to the local list, so it must not stay
        // attached after this test.
        manager.removeEventListener(type, record);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BINDING_DISPLAY_INIT ExtButton",
                                              "BINDING_DISPLAY_ADDED_TO_STAGE ExtButton",
                                              "BINDING_DISPLAY_REMOVE_TO_STAGE ExtButton",
                                              "BINDING_DISPLAY_DEL_EVENT ExtButton"}));
}

TEST_F(LocalizedDisplay, LinkButtonsLogTheirLinkAndShowTheirThreeFrames) {
    // A null type or position is left unset, which checks the defaults: the first row expects the
    // more-games link with "button_preloader".
    const struct {
        const char* type;
        const char* position;
        std::string link;
    } cases[] = {
        {nullptr, nullptr, framework::Linker::GetMoreGameLink(std::string("button_preloader"))},
        {"moregames", "menu", framework::Linker::GetMoreGameLink(std::string("menu"))},
        {"thisgame", nullptr, framework::Linker::GetThisGameLink(std::string("button_preloader"))},
    };
    for (const auto& c : cases) {
        // The log is emptied so that a link found later comes from this button's click and not
        // from the previous one.
        runtime().clearLog();
        // Three frames are needed for the button's states: 1 at rest, 2 under the pointer and 3
        // pressed. Releasing goes back to 2, since the pointer is still over the button.
        auto button = std::make_shared<framework::ExtButton>(std::make_shared<rt::Timeline>(3));
        if (c.type) button->type(c.type);
        if (c.position) button->position(c.position);
        EXPECT_EQ(button->currentFrame(), 1);
        EXPECT_TRUE(button->buttonMode());
        EXPECT_FALSE(button->mouseChildren());
        stage().addChild(button);
        click(*button, rt::MouseEvent::ROLL_OVER);
        EXPECT_EQ(button->currentFrame(), 2);
        click(*button, rt::MouseEvent::MOUSE_DOWN);
        EXPECT_EQ(button->currentFrame(), 3);
        click(*button, rt::MouseEvent::MOUSE_UP);
        EXPECT_EQ(button->currentFrame(), 2);
        click(*button, rt::MouseEvent::ROLL_OUT);
        EXPECT_EQ(button->currentFrame(), 1);
        click(*button);
        EXPECT_TRUE(runtime().logContains(c.link)) << c.link;

        // Off the stage and back, it no longer answers.
        stage().removeChild(button.get());
        stage().addChild(button);
        runtime().clearLog();
        click(*button);
        click(*button, rt::MouseEvent::MOUSE_DOWN);
        EXPECT_FALSE(runtime().logContains(c.link));
        // Besides the missing link, the frame shows that the press was not heard, as it would have
        // moved to 3.
        EXPECT_EQ(button->currentFrame(), 1);
        stage().removeChild(button.get());
    }
}

TEST_F(LocalizedDisplay, PortalTypeDecidesWhatShows) {
    for (const char* portal : {"tween", "family", "dorrin"}) {
        CountryInfo::Instance().portal(portal);
        const bool dorrin = std::string(portal) == "dorrin";
        runtime().clearLog();
        auto copyright = std::make_shared<framework::Copyright>();
        EXPECT_EQ(copyright->visible(), !dorrin) << portal;
        stage().addChild(copyright);
        click(*copyright);
        EXPECT_TRUE(runtime().logContains(framework::Linker::GetCopyRightLink())) << portal;
        stage().removeChild(copyright.get());

        EXPECT_EQ(framework::Dorrin().visible(), dorrin) << portal;

        // Art with both logos on its first frame, where empty sprites are enough because just
        // their names and visibility matter.
        rt::Timeline both(1);
        both.place(
            1,
            {"logo",
             rt::ChildFactory(rt::ChildFactory::Fn([] { return std::make_shared<rt::Sprite>(); })),
             1,
             {},
             {}});
        both.place(
            1,
            {"logodorrin",
             rt::ChildFactory(rt::ChildFactory::Fn([] { return std::make_shared<rt::Sprite>(); })),
             2,
             {},
             {}});
        // Gets a copy of the timeline. With both logos present the art itself stays visible, and
        // the portal picks which of the two shows.
        framework::DorrinLoading loading(std::make_shared<rt::Timeline>(both));
        EXPECT_TRUE(loading.visible());
        EXPECT_EQ(loading.getChildByName("logo")->visible(), !dorrin) << portal;
        EXPECT_EQ(loading.getChildByName("logodorrin")->visible(), dorrin) << portal;

        // Without the dorrin logo the whole art hides on the other portal types; without the
        // publisher's logo nothing changes on "dorrin".
        framework::DorrinLoading bare(std::make_shared<rt::Timeline>(1));
        EXPECT_EQ(bare.visible(), dorrin) << portal;
        // The message names the logo that this portal would have worked on, and art without
        // children lacks both.
        EXPECT_TRUE(runtime().logContains(dorrin ? "logo not in DorrinLoading"
                                                 : "logodorrin not in DorrinLoading"));
    }
}

TEST_F(LocalizedDisplay, PlacedLogoClampsItsSizesAndDoesNothing) {
    auto logo = std::make_shared<framework::Logo>();
    // Sizes are held within the box of 200 by 50, so 250 becomes 200, 60 becomes 50 and -5 becomes
    // 0.
    logo->maxWidth(250);
    logo->maxHeight(60);
    EXPECT_EQ(logo->maxWidth(), 200);
    EXPECT_EQ(logo->maxHeight(), 50);
    logo->maxWidth(-5);
    EXPECT_EQ(logo->maxWidth(), 0);
    stage().addChild(logo);
    runtime().clearLog();
    click(*logo);
    // Unlike the caption clips, a logo is not set up by joining the stage, so the click finds no
    // listener.
    EXPECT_FALSE(logo->isSetUp());
    EXPECT_FALSE(runtime().logContains("||Tester||"));
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
}

// The set-up that no placement starts: the publisher's logo art fitted and centred in the box.
TEST_F(LocalizedDisplay, LogoSetUpFitsThePublishersArtInItsBox) {
    auto logo = std::make_shared<framework::Logo>();
    logo->maxWidth(75);
    stage().addChild(logo);
    // Has to be called by hand, as placing the logo starts nothing. It builds the clip that is
    // read next.
    logo->initEvent();
    rt::MovieClip* clip = logo->logoClip();
    ASSERT_NE(clip, nullptr);
    // The art's helper area is hidden and must not show behind the logo.
    EXPECT_FALSE(clip->getChildByName("displayArea_mc")->visible());
    auto art = clip->getChildAt(0);
    EXPECT_DOUBLE_EQ(art->scaleX(), 0.5);  // 150 x 40 measured, at most 75 wide
    // Half of 150 x 40 is 75 x 20. Centring that in 200 x 50 leaves 62.5 on the left and 15 above.
    EXPECT_DOUBLE_EQ(art->x(), (200 - 75) / 2.0);
    EXPECT_DOUBLE_EQ(art->y(), (50 - 20) / 2.0);
    // The clickable area follows the fitted width and not the full width of the box.
    EXPECT_DOUBLE_EQ(logo->hitArea()->width(), 75);
    runtime().clearLog();
    click(*logo);
    EXPECT_TRUE(
        runtime().logContains(framework::Linker::GetMoreGameLink(std::string("logo_preloader"))));
    stage().removeChild(logo.get());
    // Once set up, the logo also has to let go of the hub when it leaves the stage.
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
}

// This runtime has no context menus: the menu is skipped and hears nothing.
TEST_F(LocalizedDisplay, UnbuiltContextMenuHearsNoLanguageChange) {
    auto target = std::make_shared<rt::Sprite>();
    framework::Menu menu(target.get());
    // Construction goes through without throwing; the menu reports the lack through failed() and
    // its item text stays empty.
    EXPECT_TRUE(menu.failed());
    EXPECT_FALSE(hub().hasEventListener(Dispatcher::LANGUAGE_CHANGED));
    EXPECT_EQ(menu.itemCaption(), "");
    CountryInfo::Instance().country("de");
    // The caption text is made without a menu object, from the domain of the current country, so
    // it works although no menu was built.
    EXPECT_EQ(framework::Menu::caption(), "MoreGame: de.tween.portal.invalid");
}

// Every caption has a text in every language, and the face chosen for it covers it.
TEST_F(LocalizedDisplay, EveryCaptionRendersInEveryLanguage) {
    for (const auto& key : art::Captions::keys()) {
        const auto& texts = *art::Captions::find(key);
        for (int language = 1; language <= art::TranTextArt::FRAMES; ++language) {
            // An index of language - 1 again, because language numbers start at 1.
            const std::string& s = texts[static_cast<std::size_t>(language - 1)];
            EXPECT_FALSE(s.empty()) << key << " " << language;
            // The face is picked from the language and the Latin face asked for, so both Latin
            // faces have to be tried with every language.
            for (const char* latin : {"Comfortaa", "DejaVu Sans"}) {
                rt::TextField field;
                field.setDefaultTextFormat(
                    rt::TextFormat(art::TranTextArt::fontFor(language, latin), 16));
                field.setText(s);
                EXPECT_EQ(field.missingGlyphs(), 0) << key << " " << language << " " << latin;
            }
        }
    }
}

// A translation, in a wrapping field as the screens make them, takes no more lines than the
// English text and, over several lines, no more height (CJK lines stand taller), so it never
// runs into what lies below it.
TEST_F(LocalizedDisplay, EveryCaptionKeepsToTheRoomOfItsEnglishText) {
    // The width is fixed at 180 before the text is set, and the height is taken from the wrapped
    // text plus 6. The order matters: measured earlier, the height would not fit the text.
    const auto wrapped = [](const std::string& s, const std::string& font, double size) {
        auto f = std::make_shared<rt::TextField>();
        f->setMultiline(true);
        f->setWordWrap(true);
        f->setDefaultTextFormat(rt::TextFormat(font, size));
        f->setWidth(180);
        f->setText(s);
        f->setHeight(f->textHeight() + 6);
        return f;
    };
    // Moves the clip first and looks the child up afterwards, because each frame shows a field of
    // its own.
    const auto fieldOn = [](rt::MovieClip& clip, int frame) {
        clip.gotoAndStop(frame);
        auto holder = std::dynamic_pointer_cast<rt::Sprite>(clip.getChildByName("text"));
        return std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
    };
    for (const auto& key : art::Captions::keys()) {
        rt::MovieClip clip(
            art::TranTextArt::timeline(*art::Captions::find(key), "DejaVu Sans", 12, 0, wrapped));
        // Measured before the loop moves the clip on, as the English frame is the yardstick for
        // the others.
        const auto english = fieldOn(clip, 1);
        const int lines = english->numLines();
        const double height = english->height();
        for (int language = 2; language <= art::TranTextArt::FRAMES; ++language) {
            const auto field = fieldOn(clip, language);
            EXPECT_LE(field->numLines(), lines) << key << " " << language;
            // Heights are compared for texts of several lines. A single line in a taller script
            // may exceed the English one without taking another line.
            if (lines > 1) {
                EXPECT_LE(field->height(), height) << key << " " << language;
            }
        }
    }
}

// The main menu and the settings screen in five languages, for the eye.
TEST_F(LocalizedDisplay, ScreensInFiveLanguagesPictures) {
    for (const char* code : {"en_us", "de", "ru", "jp", "cn"}) {
        // Set before the screen is created, so its captions take the language on joining the stage
        // and no announcement is needed.
        CountryInfo::Instance().country(code);
        for (const char* screen : {"UI_MainMenu", "UI_SETTING"}) {
            auto art = rt::Library::create(screen);
            stage().addChild(art);
            // Gives one picture per screen and language, such as "localized_UI_MainMenu_de.png".
            // The test checks just that rendering succeeds; the look is left to the reader.
            EXPECT_TRUE(runtime().renderPng(
                outputPath(std::string("localized_") + screen + "_" + code + ".png").string()));
            // Taken off again so that the next picture does not show two screens on top of each
            // other.
            stage().removeChild(art.get());
        }
    }
}

}  // namespace
