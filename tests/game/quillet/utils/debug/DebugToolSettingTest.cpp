/*
 * Drives a typed debug word through the real key path: the word comes from an environment
 * variable, reloadWord takes it up, init ties the setting to a container on a stage, and key-down
 * events on that stage are matched against it. Matches are observed through toolStarts, through
 * the lines caught by a log sink, and through a panel added to the stage. The setting is one
 * shared instance, so it has to be destroyed between runs, and the word has to be reloaded after
 * each change of the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "quillet/utils/debug/DebugToolSetting.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/system/Log.h"
#include "runtime/text/TextField.h"
#include "support/TestOutput.h"

namespace {

// Nine letters in mixed case; the cases below depend on both the length and the capital.
constexpr const char* kWord = "Quillbugs";

class HiddenWord : public ::testing::Test {
protected:
    void SetUp() override {
        // setSink hands back the sink it replaces. That one is kept because the lambda captures
        // this fixture and must not outlive it.
        previous = rt::Log::setSink([this](const std::string& l) { lines.push_back(l); });
        setenv("TONVEX_DEBUG_WORD", kWord, 1);
        // Has to follow setenv, since this call is what takes up the new value.
        quillet::DebugToolSetting::reloadWord();
        stage = std::make_shared<rt::Stage>();
        game = std::make_shared<rt::Sprite>();
        game->setName("game");
        stage->addChild(game);
    }
    void TearDown() override {
        // Without this the next test's init would be ignored, as the shared instance would still
        // count as initialised.
        quillet::DebugToolSetting::instance()->destroy();
        unsetenv("TONVEX_DEBUG_WORD");
        quillet::DebugToolSetting::reloadWord();
        rt::Log::setSink(previous);
    }
    // Each character as the key-down event of its key; 0 stands for a key without one (Shift).
    void type(const std::u32string& keys) {
        // Every character is sent with key code 65, whatever the letter, so a match can only come
        // from the character code. A 0 becomes key code 16 with the last flag set.
        for (char32_t c : keys) stage->handleKeyDown(c ? 65 : 16, c, false, false, c == 0);
    }
    int starts() { return quillet::DebugToolSetting::instance()->toolStarts(); }

    std::vector<std::string> lines;
    rt::Log::Sink previous;
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> game;
};

}  // namespace

TEST_F(HiddenWord, TypedSequencesAndHowOftenTheyStartTheTool) {
    struct Case {
        std::u32string keys;
        int starts;
    };
    // Shift takes a place among the remembered characters: after "Quill", Shift, "bugs" the last
    // nine are "uill", the 0 and "bugs", so nothing starts. Before the word it is simply pushed
    // out by the nine letters. The 0 is built with a count because a plain literal would end at
    // it.
    const Case cases[] = {
        {U"Quillbugs", 1},
        {U"QuillbugsQuillbugs", 2},
        {U"Quillbxugs", 0},                            // another key between two letters
        {std::u32string(1, U'\0') + U"Quillbugs", 1},  // Shift before the first letter
        {U"quillbugs", 0},                             // case counts
        {U"zzzzzzzzzzzzQuillbugs", 1},                 // only the last nine characters count
        {U"Quillbug", 0},
        {U"QuillbugsQuillbug", 1},
        {U"Quill" + std::u32string(1, U'\0') + U"bugs", 0},  // Shift inside the word
    };
    for (const Case& c : cases) {
        // A fresh instance for each case, so that neither typed characters nor the start count
        // carry over.
        quillet::DebugToolSetting::instance()->destroy();
        auto setting = quillet::DebugToolSetting::instance();
        setting->init(game, false);
        type(c.keys);
        EXPECT_EQ(setting->toolStarts(), c.starts) << std::string(c.keys.begin(), c.keys.end());
    }
}

TEST_F(HiddenWord, DebugBuildStartsAtOnceAndInitIsEffectiveOnce) {
    auto setting = quillet::DebugToolSetting::instance();
    setting->init(game, true);
    EXPECT_EQ(starts(), 1);
    setting->init(game, false);  // ignored: already initialised
    // The count stays at 1, so the word starts nothing more once the debug start has been made.
    type(U"Quillbugs");
    EXPECT_EQ(starts(), 1);
}

TEST_F(HiddenWord, StartedToolLogsItsVersionAndTheTreeButNeverTheWord) {
    auto clip = std::make_shared<rt::MovieClip>(rt::Timeline(3).label(2, "walk"));
    clip->setName("hero");
    clip->setX(183);
    clip->setY(40.5);
    // Puts the clip on its labelled frame, which gives both "frame=2/3" and "label=walk" in the
    // expected line.
    clip->gotoAndStop(2);
    game->addChild(clip);
    quillet::DebugToolSetting::instance()->init(game, false);
    type(U"Quillbugs");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], quillet::DisplayTreeInspector::VERSION);
    bool sawClip = false;
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find(kWord), std::string::npos) << l;
        // Whole numbers print without decimals (183) and fractions keep theirs (40.5); the child's
        // line is indented by two spaces.
        if (l == "  hero [MovieClip] x=183 y=40.5 frame=2/3 label=walk") sawClip = true;
    }
    EXPECT_TRUE(sawClip);
    auto tool = quillet::DebugToolSetting::instance()->tool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->plugins().size(), 8u);
    EXPECT_EQ(tool->plugins().front(), "control bar");
}

TEST_F(HiddenWord, UnusableSettingFallsBackToTheBuildWordWithoutLoggingIt) {
    setenv("TONVEX_DEBUG_WORD", "secretword!", 1);
    // Drops whatever the set-up logged, so the single line counted below comes from this reload.
    lines.clear();
    quillet::DebugToolSetting::reloadWord();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("secretword!"), std::string::npos);
    quillet::DebugToolSetting::instance()->init(game, false);
    // The refused text must not work as the word either.
    type(U"secretword!");
    EXPECT_EQ(starts(), 0);
}

TEST_F(HiddenWord, ReleaseBuildNeedsTheContainerOnTheStage) {
    auto detached = std::make_shared<rt::Sprite>();
    // Only the missing stage differs from the other init calls with false, which pass a container
    // that is on one.
    EXPECT_THROW(quillet::DebugToolSetting::instance()->init(detached, false), std::runtime_error);
}

TEST_F(HiddenWord, PanelListsTheTreeOverTheStageUntilClicked) {
    auto clip = std::make_shared<rt::MovieClip>(rt::Timeline(2));
    clip->setName("hero");
    game->addChild(clip);
    quillet::DebugToolSetting::instance()->init(game, false);
    type(U"QuillbugsQuillbugs");  // started twice: still one panel
    int panels = 0;
    // Counts by name among the stage's direct children, because the panel is added beside the game
    // and not inside it.
    for (int i = 0; i < stage->numChildren(); ++i)
        if (stage->getChildAt(i)->name() == quillet::DisplayTreeInspector::OVERLAY_NAME) ++panels;
    EXPECT_EQ(panels, 1);
    // The last child is drawn on top, so this also proves that the panel covers the game.
    auto top =
        std::dynamic_pointer_cast<rt::TextField>(stage->getChildAt(stage->numChildren() - 1));
    ASSERT_TRUE(top);
    EXPECT_EQ(top->name(), quillet::DisplayTreeInspector::OVERLAY_NAME);
    EXPECT_NE(top->text().find("  hero [MovieClip] x=0 y=0 frame=1/2"), std::string::npos);

    // The picture is taken before the click, which removes the panel.
    rt::Renderer renderer;
    renderer.renderImage(*stage, 700, 510, rt::Matrix(), 0xFF336699)
        ->writePNG(testsupport::outputPath("inspector-panel.png").string());
    // Press and release at the same point make up one click.
    stage->handleMouseDown({200, 200});
    stage->handleMouseUp({200, 200});
    EXPECT_FALSE(stage->getChildByName(quillet::DisplayTreeInspector::OVERLAY_NAME));
}
