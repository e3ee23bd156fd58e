/*
 * Plays a robot selection screen through simulated pointer events and checks icon frames, the
 * values handed to GameModel and the sex stored in a shared object. A test first unlocks the
 * clothes it needs, then calls open(), which sets the player count and builds the screen that the
 * other helpers read. Clicks on stands, robots and clothes change the screen's own choices, and
 * pressing the start button passes them to the model. The events sent on leaving the screen are
 * compared through the heard list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/Template/IDestroyable.h"
#include "game/ui/ScreenFixture.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "support/RegistryGuard.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/ui/CharacterSelect.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/avatar/ClothesPanel.h"

namespace {

using tonvex::AbstractUI;
using tonvex::CharacterSelect;
using tonvex::ClothesPanel;
using tonvex::GameModel;
using tonvex::UIEventConst;
using tonvex::data::Cookie;

class CharacterScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Cookie is a singleton that outlives a single test, so init() runs before a test unlocks
        // clothes or opens a screen.
        Cookie::instance().init();
        // Both ways out are recorded, so comparing heard with an exact list also catches the wrong
        // event being sent.
        hear({UIEventConst::GAME_START, UIEventConst::GAME_SETTING});
    }
    std::shared_ptr<CharacterSelect> open(int players) {
        // The count has to be in the model before the screen is built, because make() is not given
        // it.
        GameModel::playerCount(players);
        screen = AbstractUI::make<CharacterSelect>(container, sound);
        return screen;
    }
    std::shared_ptr<rt::MovieClip> icon(int robot) {
        return clip(*screen, "robotIcon" + std::to_string(robot));
    }
    std::shared_ptr<rt::MovieClip> standOf(int player) {
        return clip(*screen, "robotStage" + std::to_string(player));
    }
    // Clothes are numbered from 1, since a cloth id of 0 means that the robot wears none.
    std::shared_ptr<rt::MovieClip> clothIcon(int cloth) {
        return screen->clothesPanel()->icon(cloth);
    }
    void click(const std::shared_ptr<rt::MovieClip>& target) {
        dispatch(target, rt::MouseEvent::CLICK);
    }
    // Reads the stored copy instead of TonvexConst::SEX, so the saved value and the value in
    // memory are checked separately.
    std::string savedSex() {
        auto so = rt::SharedObject::getLocal(tonvex::TonvexConst::GAME_NAME);
        return so->data().value("sex", std::string());
    }
    std::shared_ptr<CharacterSelect> screen;
};

TEST_F(CharacterScreen, OnePlayerTakesRobotZeroAndMeetsThreeDistinctRivals) {
    std::set<std::vector<int>> draws;
    // Twelve rounds pick each robot twice: rounds 1 and 7 both give robot 1. A new screen is
    // needed per round because pressing start releases the old one.
    for (int round = 0; round < 12; ++round) {
        open(1);
        // The model still holds the robot of the previous round here, yet a new screen begins at
        // 0: round 3 starts at robot 0 although round 2 chose robot 2.
        EXPECT_EQ(screen->robot1(), 0);
        EXPECT_EQ(icon(0)->currentFrame(), CharacterSelect::ICON_ONE);
        EXPECT_FALSE(standOf(2)->visible());
        EXPECT_FALSE(screen->mc()->getChildByName("tagP2")->visible());
        EXPECT_EQ(standOf(1)->currentFrame(), CharacterSelect::STAND_EDITED);
        click(standOf(1));  // the stand being dressed ignores the pointer
        EXPECT_EQ(standOf(1)->currentFrame(), CharacterSelect::STAND_EDITED);
        const int robot = round % 6;
        // In rounds 0 and 6 this clicks the robot player 1 already holds, which must leave the
        // choice as it is.
        click(icon(robot));
        press(clip(*screen, "startBtn"));
        EXPECT_TRUE(screen->released());
        // The vector keeps the order of the rivals, so {1, 2, 3} and {2, 1, 3} count as different
        // draws. The set built from it drops duplicates, so a size of 4 proves that no two of the
        // four players share a robot.
        const std::vector<int> rivals = {GameModel::twoPRobot(), GameModel::threePRobot(),
                                         GameModel::fourPRobot()};
        std::set<int> all(rivals.begin(), rivals.end());
        all.insert(GameModel::onePRobot());
        EXPECT_EQ(GameModel::onePRobot(), robot);
        EXPECT_EQ(all.size(), 4u);
        for (int r : all) EXPECT_TRUE(r >= 0 && r < 6);
        draws.insert(rivals);
        // Robots 1 and 4 are the girls.
        const std::string sex = robot == 1 || robot == 4 ? "girl" : "boy";
        EXPECT_EQ(tonvex::TonvexConst::SEX, sex);
        EXPECT_EQ(savedSex(), sex);
    }
    EXPECT_GT(draws.size(), 3u);  // drawn, not fixed
    EXPECT_EQ(heard, std::vector<std::string>(12, UIEventConst::GAME_START));
}

TEST_F(CharacterScreen, TwoPlayersKeepTheirRobotsAndClothes) {
    // The arguments are robot and cloth: robot 0 gets cloth 2 and robot 3 gets cloth 5, one for
    // each player to wear below.
    Cookie::instance().unlockAvatar(0, 2);
    Cookie::instance().unlockAvatar(3, 5);
    open(2);
    EXPECT_EQ(screen->robot1(), 0);
    EXPECT_EQ(screen->robot2(), 1);
    EXPECT_TRUE(standOf(2)->visible());
    EXPECT_EQ(icon(1)->currentFrame(), CharacterSelect::ICON_TWO);
    // Taken robots take no pointer and make no sound.
    dispatch(icon(1), rt::MouseEvent::ROLL_OVER);
    click(icon(1));
    EXPECT_EQ(icon(1)->currentFrame(), CharacterSelect::ICON_TWO);
    EXPECT_EQ(plays("menuTouch") + plays("menuPress"), 0);

    // Player 1 wears cloth 2.
    click(clothIcon(2));
    EXPECT_EQ(screen->robot1ClothId(), 2);
    // Player 2 takes robot 3 and its cloth 5.
    click(standOf(2));
    // Clicking a stand decides which player the next robot and cloth clicks change. Stand 1
    // returns to its normal frame and can be clicked again later.
    EXPECT_FALSE(screen->editingPlayerOne());
    EXPECT_EQ(standOf(1)->currentFrame(), CharacterSelect::STAND_NORMAL);
    click(icon(3));
    // Taking robot 3 frees robot 1, and the panel follows to the clothes of the new robot.
    EXPECT_EQ(icon(1)->currentFrame(), CharacterSelect::ICON_NORMAL);
    EXPECT_EQ(icon(3)->currentFrame(), CharacterSelect::ICON_TWO);
    EXPECT_EQ(screen->clothesPanel()->robotId(), 3);
    click(clothIcon(5));
    // Back to player 1: the panel shows its cloth chosen again.
    click(standOf(1));
    // The panel is shared, but the cloth is remembered per player: it switches from robot 3 back
    // to robot 0 and marks cloth 2, while player 2 keeps cloth 5.
    EXPECT_EQ(screen->clothesPanel()->robotId(), 0);
    EXPECT_EQ(clothIcon(2)->currentFrame(), ClothesPanel::CHOSEN);
    EXPECT_EQ(screen->robot1ClothId(), 2);
    EXPECT_EQ(screen->robot2ClothId(), 5);
    // Another robot resets the cloth.
    click(icon(4));
    EXPECT_EQ(screen->robot1ClothId(), 0);
    // Going back to robot 0 does not bring cloth 2 back, which is why the model receives cloth 0
    // for player 1 below.
    click(icon(0));

    press(clip(*screen, "startBtn"));
    EXPECT_EQ(GameModel::onePRobot(), 0);
    EXPECT_EQ(GameModel::twoPRobot(), 3);
    EXPECT_EQ(GameModel::onePClothId(), 0);
    EXPECT_EQ(GameModel::twoPClothId(), 5);
    std::set<int> all = {GameModel::onePRobot(), GameModel::twoPRobot(), GameModel::threePRobot(),
                         GameModel::fourPRobot()};
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(savedSex(), "boy");
}

TEST_F(CharacterScreen, ClothesPanelShowsLockedAndFreeClothes) {
    // Cloth 3 is the one free cloth of robot 2, so the loop below expects the other five to be
    // locked.
    Cookie::instance().unlockAvatar(2, 3);
    open(1);
    click(icon(2));
    auto panel = screen->clothesPanel();
    ASSERT_TRUE(panel && panel->art());
    EXPECT_EQ(panel->art()->x(), 240);
    EXPECT_EQ(panel->art()->y(), 250);
    // Indexed by cloth number minus one: cloth 1 needs 2500 and cloth 6 needs 24000. The unlocked
    // cloth 3 still shows its 8500.
    const int scores[] = {2500, 5500, 8500, 13000, 18000, 24000};
    for (int k = 1; k <= 6; ++k) {
        auto info =
            std::dynamic_pointer_cast<rt::Sprite>(clothIcon(k)->getChildByName("infoPanel"));
        ASSERT_TRUE(info) << k;
        auto holder = std::dynamic_pointer_cast<rt::Sprite>(info->getChildByName("infoText"));
        auto text = std::dynamic_pointer_cast<rt::TextField>(holder->getChildAt(0));
        EXPECT_NE(text->text().find(std::to_string(scores[k - 1])), std::string::npos) << k;
        // A text could hold the score and still contain the marker, so its absence is checked
        // separately.
        EXPECT_EQ(text->text().find("[x]"), std::string::npos) << k;
        // The widths build on each other: a text 100 wide gives a field of 105 and a background of
        // 120.
        EXPECT_DOUBLE_EQ(text->width(), text->textWidth() + 5) << k;
        EXPECT_DOUBLE_EQ(info->getChildByName("bg")->width(), text->width() + 15) << k;
        EXPECT_EQ(clothIcon(k)->currentFrame(), k == 3 ? ClothesPanel::FREE : ClothesPanel::LOCKED);
    }
    // A locked icon hovers and sounds, but a click changes nothing.
    dispatch(clothIcon(1), rt::MouseEvent::ROLL_OVER);
    EXPECT_EQ(clothIcon(1)->currentFrame(), ClothesPanel::LOCKED_OVER);
    EXPECT_EQ(plays("menuTouch"), 1);
    click(clothIcon(1));
    EXPECT_EQ(screen->robot1ClothId(), 0);
    dispatch(clothIcon(1), rt::MouseEvent::ROLL_OUT);
    EXPECT_EQ(clothIcon(1)->currentFrame(), ClothesPanel::LOCKED);
    // A free one dresses the robot; a second click takes the cloth off again.
    click(clothIcon(3));
    // The click alone, without a ROLL_OVER before it, leaves the icon in its over frame.
    EXPECT_EQ(clothIcon(3)->currentFrame(), ClothesPanel::CHOSEN_OVER);
    EXPECT_EQ(screen->robot1ClothId(), 3);
    // The picture is taken while cloth 3 is worn, before the next click removes it.
    runtime().renderPng(outputPath("character_select.png").string());
    click(clothIcon(3));
    EXPECT_EQ(clothIcon(3)->currentFrame(), ClothesPanel::FREE_OVER);
    EXPECT_EQ(screen->robot1ClothId(), 0);
    EXPECT_EQ(panel->clothId(), 0);
    // Destroying the screen takes the panel with it; a second destroy does nothing more.
    screen->destroy();
    // The local pointer keeps the panel object alive after the screen is destroyed, so its missing
    // art can be checked and destroy() called again.
    EXPECT_FALSE(panel->art());
    panel->destroy();
    EXPECT_EQ(container->numChildren(), 0);
}

// The set-avatar screen comes over the hidden screen and goes on its own event.
TEST_F(CharacterScreen, SetAvatarScreenOpensAndCloses) {
    // Being an rt::Object lets the registry return it, and IDestroyable gives the screen a way to
    // end it. The counter shows whether that happened exactly once.
    struct AvatarStandIn : rt::Object, framework::IDestroyable {
        void destroy() override { ++destroys; }
        int destroys = 0;
    };
    std::shared_ptr<AvatarStandIn> avatar;
    std::vector<int> args;
    // Declared after avatar and args, so it goes out of scope before them; the factory registered
    // below captures both by reference.
    testsupport::RegistryGuard guard;
    rt::ClassRegistry::registerClass<std::shared_ptr<rt::Sprite>, int, int,
                                     std::shared_ptr<tonvex::SoundManger>>(
        CharacterSelect::SET_AVATAR, [&](const std::shared_ptr<rt::Sprite>&, int robot, int cloth,
                                         const std::shared_ptr<tonvex::SoundManger>&) {
            args = {robot, cloth};
            // The test keeps its own share of the object, so destroys can still be read once the
            // screen has let go.
            avatar = std::make_shared<AvatarStandIn>();
            return std::static_pointer_cast<rt::Object>(avatar);
        });
    Cookie::instance().unlockAvatar(0, 4);
    open(1);
    click(clothIcon(4));
    press(clip(*screen, "setAvatarBt"));
    ASSERT_TRUE(avatar);
    EXPECT_EQ(args, (std::vector<int>{0, 4}));
    EXPECT_FALSE(screen->mc()->visible());
    press(clip(*screen, "setAvatarBt"));  // one at a time
    // The closing event is sent on the container, not on the avatar object, so the screen has to
    // be listening there.
    container->dispatchEvent(UIEventConst::CLOSE_SET_AVATAR_SCREEN);
    EXPECT_EQ(avatar->destroys, 1);
    EXPECT_FALSE(screen->setAvatarScreen());
    EXPECT_TRUE(screen->mc()->visible());
    EXPECT_EQ(screen->robot1ClothId(), 4);
}

TEST_F(CharacterScreen, BackReturnsToTheSettingsAndWritesNothing) {
    // 5 is neither the starting robot 0 nor the clicked robot 3, so finding it unchanged proves
    // that neither was written.
    GameModel::onePRobot(5);
    open(2);
    click(icon(3));
    press(clip(*screen, "backBtn"));
    EXPECT_EQ(heard, (std::vector<std::string>{UIEventConst::GAME_SETTING}));
    EXPECT_EQ(GameModel::onePRobot(), 5);
    EXPECT_EQ(container->numChildren(), 0);
}

}  // namespace
