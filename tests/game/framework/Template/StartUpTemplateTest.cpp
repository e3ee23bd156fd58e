#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "art/ArtSymbols.h"
#include "framework/Template/AbstractRootClass.h"
#include "framework/Template/FPVersionCheck.h"
#include "framework/Template/TextLoader.h"
#include "runtime/display/Stage.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/Capabilities.h"
#include "runtime/text/TextField.h"
#include "support/StartupFixture.h"
#include "tonvex/Main.h"
#include "tonvex/Root.h"
#include "tonvex/ui/GameStart.h"

namespace {

using framework::AbstractRootClass;
using tonvex::Root;

// A root with the constants a test gives it.
class BuildRoot : public AbstractRootClass {
public:
    BuildRoot(const Key& k, Constants c) : AbstractRootClass(k, std::move(c)) {}
};

std::string constructionError(const AbstractRootClass::Constants& constants) {
    try {
        AbstractRootClass::make<BuildRoot>(constants)->destroy();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

class StartUp : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        art::registerSymbols();
        Root::registerClasses();
    }
    void TearDown() override {
        if (root) root->destroy();
        root.reset();
        StartupFixture::TearDown();
    }
    void start() {
        root = AbstractRootClass::make<Root>();
        stage().addChild(root);
    }
    std::shared_ptr<Root> root;
};

// Each required constant, missing or of another type, stops the start with its own text; only
// the first failure in test order is reported.
TEST_F(StartUp, RequiredConstantsAreTestedInOrderWithTheirTexts) {
    struct Case {
        const char* name;
        AbstractRootClass::Constant wrong;
        const char* text;
    };
    const Case cases[] = {
        {"GAME_FRAMERATE", std::string("30"), "Class Root need static const Int 'GAME_FRAMERATE'"},
        {"GAME_NAME", 4, "Class Root need static const String 'GAME_NAME'"},
        {"STAGE_WIGHT", true, "Class Root need static const Int 'STAGE_WIGHT'"},
        {"STAGE_HEIGHT", std::string(""), "Class Root need static const Int 'STAGE_HEIGHT'"},
        {"PORTAL_TYPE", 1, "Class Root need static const String 'PORTAL_TYPE'"},
        {"LOADING_CLASS_NAME", false, "Class Root need static const String 'LOADING_CLASS_NAME'"},
        {"GAME_CLASS_NAME", 3, "Class Root need static const String 'GAME_CLASS_NAME'"},
        {"VERSION_NUM", 1, "Class Root need static const String 'VERSION_NUM'"},
        {"__debug__", 0, "Class Root need static const Boolean '__debug__'"},
    };
    for (const Case& c : cases) {
        auto missing = Root::constants();
        missing.erase(c.name);
        EXPECT_EQ(constructionError(missing), c.text) << c.name << " missing";
        auto wrong = Root::constants();
        wrong[c.name] = c.wrong;
        EXPECT_EQ(constructionError(wrong), c.text) << c.name << " of another type";
    }
    auto two = Root::constants();
    two.erase("__debug__");
    two.erase("STAGE_HEIGHT");
    EXPECT_EQ(constructionError(two), "Class Root need static const Int 'STAGE_HEIGHT'");
    // The optional ones may be left out.
    auto optional = Root::constants();
    optional.erase("VELTO_ID");
    optional.erase("__cheat__");
    EXPECT_EQ(constructionError(optional), "");
}

TEST(CutGameName, CasesOfTheSeparatorsAndCapitals) {
    struct Case {
        std::string name, separator;
        bool capitalise;
        std::string cut;
    };
    const Case cases[] = {
        {"tonvex 4", "_", false, "tonvex_4"},
        {"tonvex 4", "-", true, "Tonvex-4"},
        {"Tonvex  4", "_", false, "tonvex__4"},  // an empty word stays
        {"A|b-C_d", "_", false, "a_b_c_d"},
        {"tonvex 4", "", true, "Tonvex"},  // the last character goes whatever it is
        {"", "_", false, ""},
        {"", "", true, ""},
        {" ", "-", true, "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbstractRootClass::cutGameName(c.name, c.separator, c.capitalise), c.cut)
            << "'" << c.name << "' with '" << c.separator << "'";
    }
}

TEST(VersionCheck, PlacesAreComparedFromTheFirst) {
    struct Case {
        const char* version;
        bool accepted;
    };
    const Case cases[] = {
        {"LNX 10,0,0,0", true},
        {"WIN 9,0,0,0", true},
        {"MAC 8,9,9,9", false},
        {"LNX 9,0,0,1", true},
        {"LNX 9,0,-1,5", false},
        {"LNX 10,x,0,0", true},
        {"LNX 99999999999999999999,0,0,0", true},
        {"LNX", false},
        {"LNX 9,0", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(framework::FPVersionCheck::accepts(c.version), c.accepted) << c.version;
    }
}

TEST_F(StartUp, AnOldRuntimeIsRefusedAtConstruction) {
    rt::Capabilities::setVersion("LNX 8,0,0,0");
    try {
        AbstractRootClass::make<Root>();
        FAIL() << "an old runtime started";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).ends_with("9,0,0,0")) << e.what();
    }
    EXPECT_TRUE(runtime().logContains("LNX 8,0,0,0"));
}

TEST(TextLoaderPercent, UnknownTotalsAndOverflowStayInRange) {
    EXPECT_EQ(framework::TextLoader::percent(0, 0), 0);
    EXPECT_EQ(framework::TextLoader::percent(5, 0), 0);
    EXPECT_EQ(framework::TextLoader::percent(1, 3), 33);
    EXPECT_EQ(framework::TextLoader::percent(9, 4), 100);
    EXPECT_EQ(framework::TextLoader::percent(-2, 4), 0);
    EXPECT_EQ(framework::TextLoader::percent(std::nan(""), 4), 0);
}

// With the movie loaded and the services answering at once, the root passes frames 1, 2 and 3
// within the one frame event after frame 1's action, and the main menu stands.
TEST_F(StartUp, FramesOneTwoThreeInOneFrameEvent) {
    start();
    runtime().stepFrame();
    EXPECT_EQ(root->currentFrame(), 1);
    ASSERT_TRUE(root->textLoader());
    EXPECT_EQ(root->textLoader()->field()->text(), "");  // wholly loaded: no number shown
    runtime().stepFrame();
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_TRUE(runtime().logContains("script1"));
    EXPECT_TRUE(runtime().logContains("script2"));
    EXPECT_FALSE(root->textLoader());
    EXPECT_FALSE(root->loadingScreen());
    auto main = tonvex::Main::instance();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->uiManager());
    EXPECT_TRUE(main->uiManager()->gameStartScreen()->mc()->stage());
    // Clipped to the stage outside a debug build.
    ASSERT_TRUE(root->mainMc()->clipRect());
    EXPECT_EQ(root->mainMc()->clipRect()->width, 700);
}

// Services that never answer hold the loading screen until the 15 s time-out ends the attempt.
TEST_F(StartUp, SilentServicesHoldFrameTwoForFifteenSeconds) {
    portal->settings().connect = direvaruzi::LocalPortalServices::ConnectOutcome::Silence;
    start();
    runtime().stepFrame();  // frame 1's action starts the attempt
    const double started = runtime().now();
    runtime().stepFrames(40);
    EXPECT_EQ(root->currentFrame(), 2);
    ASSERT_TRUE(root->loadingScreen());
    // The completion report of the movie comes once per process, so the flag may read either way.
    EXPECT_TRUE(runtime().logContains("|KFW|currentFrame: 2 framesLoaded 3 _loadingComplete "));
    EXPECT_TRUE(runtime().logContains("Award_HighScore.initializedFinish false"));
    runtime().advanceTime(started + 14900 - runtime().now());
    runtime().stepFrame();
    EXPECT_EQ(root->currentFrame(), 2);
    runtime().advanceTime(200);
    runtime().stepFrame();
    EXPECT_EQ(root->currentFrame(), 3);
    EXPECT_TRUE(runtime().logContains(
        "|KFW|VeltoSetting_DirevAruziServices_Initialize_Failed::connect_Timeout"));
    EXPECT_FALSE(runtime().logContains(Root::VELTO_ID()));
}

// The main class names the save objects before the analytics open theirs: an event stored
// under the game's name by an earlier run is not sent again, and the screen manager exists
// as soon as the game data has been read.
TEST_F(StartUp, MainClassNamesSavesBeforeAnalyticsAndListensBeforeReading) {
    rt::SharedObject::getLocal("DirevAruzi_tonvex_4_googleEvent", "/")
        ->data()["mainscreen viewed"] = 1;
    framework::SharedObjectUtil::init("not yet named");
    start();
    runtime().stepFrames(2);
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->setup().trackingId, framework::GoogleEvent::trackingId());
    EXPECT_EQ(eventCount("mainscreen viewed"), 0);
    EXPECT_EQ(tonvex::TonvexConst::STAGE.lock().get(), &stage());
    ASSERT_TRUE(tonvex::Main::instance()->uiManager());
}

// Classes named by the constants that are missing or of the wrong kind stop the start with
// their texts (logged at the frame event that ran the frame action).
TEST_F(StartUp, LoadingAndMainClassesAreCheckedByName) {
    struct Case {
        const char* loading;
        const char* main;
        const char* text;
    };
    const Case cases[] = {
        {"nope.Loading", "Main", "can`t found the Loading Class nope.Loading"},
        {"Main", "Main", "the Loading Class mush extends Class AbstractLoadingClass"},
        {Root::LOADING_CLASS_NAME, "nope.Main", "can`t found the Main Class nope.Main"},
        {Root::LOADING_CLASS_NAME, Root::LOADING_CLASS_NAME,
         "the Main Class mush extends Class AbstractMainClass"},
    };
    for (const Case& c : cases) {
        auto constants = Root::constants();
        constants["LOADING_CLASS_NAME"] = std::string(c.loading);
        constants["GAME_CLASS_NAME"] = std::string(c.main);
        auto bad = AbstractRootClass::make<BuildRoot>(constants);
        stage().addChild(bad);
        runtime().clearLog();
        runtime().stepFrames(4);
        EXPECT_TRUE(runtime().logContains(c.text)) << c.text;
        bad->destroy();
        stage().removeChild(bad.get());
        framework::VeltoSetting::instance()->destroy();
    }
}

TEST_F(StartUp, VersionLabelShowsAndHides) {
    start();
    root->showVersion("v.1.0.0");
    ASSERT_TRUE(root->versionMc());
    EXPECT_EQ(root->getChildAt(root->numChildren() - 1).get(), root->versionMc().get());
    EXPECT_FALSE(root->versionMc()->mouseEnabled());
    root->hideVersion();
    EXPECT_FALSE(root->versionMc()->visible());
}

}  // namespace
