#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/ScreenFixture.h"
#include "runtime/events/FocusEvent.h"
#include "tonvex/GameModel.h"
#include "tonvex/ui/GameSettings.h"
#include "tonvex/ui/UIEventConst.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameModel;
using tonvex::GameSettings;
using tonvex::UIEventConst;

class GameSettingsScreen : public ScreenFixture {
protected:
    std::shared_ptr<GameSettings> open() {
        screen = AbstractUI::make<GameSettings>(container, sound);
        return screen;
    }
    // The frames of enemiesOne, enemiesTwo, enemiesThree, enemiesZero.
    std::vector<int> enemiesFrames() {
        std::vector<int> frames;
        for (const char* name : {"enemiesOne", "enemiesTwo", "enemiesThree", "enemiesZero"}) {
            frames.push_back(clip(*screen, name)->currentFrame());
        }
        return frames;
    }
    void click(const char* name) { press(clip(*screen, name)); }
    std::shared_ptr<GameSettings> screen;
};

TEST_F(GameSettingsScreen, OpensOnTheModelsChoices) {
    open();
    EXPECT_EQ(clip(*screen, "arcadeMode")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "killMode")->currentFrame(), 1);
    EXPECT_EQ(clip(*screen, "playersOne")->currentFrame(), 3);
    // A fresh opening: three computer players, none disabled.
    EXPECT_EQ(enemiesFrames(), (std::vector<int>{1, 1, 3, 4}));
    EXPECT_EQ(clip(*screen, "levelsFive")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "easy")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "choose")->currentFrame(), 1);
    EXPECT_FALSE(screen->mc()->getChildByName("showMenu"));
    screen->destroy();

    // Reopened after choices were made (a back step from the character screen).
    GameModel::gameMode("collect");
    GameModel::playerCount(2);
    GameModel::enemiesNum(0);
    GameModel::levels(15);
    GameModel::stages("Wedding");
    GameModel::difficulty("hard");
    open();
    EXPECT_EQ(clip(*screen, "collectMode")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "playersTwo")->currentFrame(), 3);
    EXPECT_EQ(enemiesFrames(), (std::vector<int>{1, 1, 4, 3}));
    EXPECT_EQ(clip(*screen, "levelsFifteen")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "hard")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "choose")->currentFrame(), 5);
}

// The computer players stay within what the player count and the mode allow.
TEST_F(GameSettingsScreen, EnemiesFollowPlayersAndMode) {
    struct Step {
        const char* click;
        int enemies, players;
        std::vector<int> frames;  // enemies 1, 2, 3, 0
    };
    const Step steps[] = {
        {"playersTwo", 2, 2, {1, 3, 4, 4}},    // three rivals become two
        {"playersOne", 2, 1, {1, 3, 1, 4}},    // and stay two
        {"enemiesThree", 3, 1, {1, 1, 3, 4}},  //
        {"killMode", 3, 1, {1, 1, 3, 4}},      // one player: the mode changes nothing
        {"playersTwo", 2, 2, {1, 3, 4, 1}},    // none is allowed outside arcade
        {"enemiesZero", 0, 2, {1, 1, 4, 3}},   //
        {"arcadeMode", 1, 2, {3, 1, 4, 4}},    // arcade needs a rival
        {"killMode", 1, 2, {3, 1, 4, 1}},      // none allowed again, one kept
        {"arcadeMode", 1, 2, {3, 1, 4, 4}},    //
        {"playersOne", 1, 1, {3, 1, 1, 4}},    // none stays disabled, three comes back
    };
    open();
    for (const Step& s : steps) {
        click(s.click);
        EXPECT_EQ(GameModel::enemiesNum(), s.enemies) << s.click;
        EXPECT_EQ(GameModel::playerCount(), s.players) << s.click;
        EXPECT_EQ(enemiesFrames(), s.frames) << s.click;
    }
    EXPECT_EQ(GameModel::gameMode(), "arcade");

    // A disabled button does nothing and plays nothing.
    const int before = plays("menuPress");
    click("enemiesZero");
    EXPECT_EQ(GameModel::enemiesNum(), 1);
    EXPECT_EQ(enemiesFrames(), (std::vector<int>{3, 1, 1, 4}));
    EXPECT_EQ(plays("menuPress"), before);
}

TEST_F(GameSettingsScreen, LevelsDifficultyAndModeGoIntoTheModel) {
    open();
    click("levelsTwenty");
    click("normal");
    click("paintingMode");
    EXPECT_EQ(GameModel::levels(), 20);
    EXPECT_EQ(GameModel::difficulty(), "normal");
    EXPECT_EQ(GameModel::gameMode(), "painting");
    EXPECT_EQ(clip(*screen, "levelsFive")->currentFrame(), 1);
    EXPECT_EQ(clip(*screen, "levelsTwenty")->currentFrame(), 3);
    EXPECT_EQ(clip(*screen, "arcadeMode")->currentFrame(), 1);
    EXPECT_EQ(clip(*screen, "paintingMode")->currentFrame(), 3);
    // Hover on a mode: frame 2 and the hover sound, none on the chosen one.
    dispatch(clip(*screen, "killMode"), rt::MouseEvent::MOUSE_OVER);
    dispatch(clip(*screen, "paintingMode"), rt::MouseEvent::MOUSE_OVER);
    EXPECT_EQ(clip(*screen, "killMode")->currentFrame(), 2);
    EXPECT_EQ(clip(*screen, "paintingMode")->currentFrame(), 3);
    EXPECT_EQ(plays("menuTouch"), 1);
}

TEST_F(GameSettingsScreen, WorldListOpensChoosesAndClosesOnTheNextPress) {
    hear({UIEventConst::SELECT_CHARACTER});
    open();
    auto mapMenu = clip(*screen, "mapMenu");
    press(mapMenu);
    ASSERT_TRUE(screen->worldListOpen());
    auto list = clip(*screen, "showMenu");
    ASSERT_TRUE(list);
    EXPECT_EQ(screen->mc()->getChildAt(screen->mc()->numChildren() - 1), list);
    EXPECT_EQ(stage().focus(), list.get());
    EXPECT_FALSE(mapMenu->mouseEnabled());

    press(clip(*list, "caveStages"));
    EXPECT_EQ(GameModel::stages(), "Cavern");
    EXPECT_EQ(clip(*screen, "choose")->currentFrame(), 3);
    EXPECT_EQ(clip(*list, "caveStages")->currentFrame(), 3);
    EXPECT_TRUE(screen->worldListOpen());
    EXPECT_TRUE(mapMenu->mouseEnabled());
    press(clip(*list, "egyptStages"));
    EXPECT_EQ(clip(*list, "caveStages")->currentFrame(), 1);
    EXPECT_EQ(clip(*screen, "choose")->currentFrame(), 2);

    // The focus leaves the list: the next press anywhere closes it.
    runtime().focus(nullptr);
    EXPECT_TRUE(screen->worldListOpen());
    press(clip(*screen, "levelsTen"));
    EXPECT_FALSE(screen->worldListOpen());
    EXPECT_FALSE(screen->mc()->getChildByName("showMenu"));

    // Confirm with the list open closes it, then leaves.
    press(clip(*screen, "choose"));
    ASSERT_TRUE(screen->worldListOpen());
    auto art = screen->mc();
    press(clip(*screen, "confirm"));
    EXPECT_FALSE(art->getChildByName("showMenu"));
    EXPECT_EQ(heard, (std::vector<std::string>{UIEventConst::SELECT_CHARACTER}));
    EXPECT_TRUE(screen->released());
    EXPECT_FALSE(art->parent());
    EXPECT_EQ(GameModel::levels(), 10);
}

TEST_F(GameSettingsScreen, BackGoesToTheMainMenu) {
    hear({UIEventConst::CHANGE_BACK, UIEventConst::SELECT_CHARACTER});
    open();
    press(clip(*screen, "back"));
    EXPECT_EQ(heard, (std::vector<std::string>{UIEventConst::CHANGE_BACK}));
    EXPECT_EQ(container->numChildren(), 0);
    screen->destroy();  // a second release does nothing more
}

}  // namespace
