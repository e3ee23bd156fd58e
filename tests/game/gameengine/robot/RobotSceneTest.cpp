// A robot on a walled board, driven by scripted synthetic keys, drawn with the real art: it
// walks, turns and slides round a pillar's corner. The pictures go to $TONVEX_TEST_OUT.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "art/robots/RobotArt.h"
#include "game/gameengine/robot/RobotBoard.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "tonvex/gameengine/ai/AIEvent.h"
#include "tonvex/gameengine/robot/AIInteractiveController.h"

namespace {

using tonvex::AIEvent;

class RobotScene : public robottest::RobotBoard {
protected:
    void registerArt() override { art::RobotArt::registerSymbols(); }

    void SetUp() override {
        RobotBoard::SetUp();
        for (int x = 2; x < 16; x += 2)
            for (int y = 2; y < 14; y += 2) wall(x, y);
        dressWalls();
    }

    // Scenery for the pictures: the walls as stone blocks in the block layer of their rows.
    void dressWalls() {
        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 17; ++x) {
                auto box = game->map->getBox(x, y);
                if (!box) continue;
                auto stone = std::make_shared<rt::Shape>();
                auto& g = stone->graphics();
                g.lineStyle(1.5, 0x4e4a55);
                g.beginFill(0x8d8799);
                g.drawRoundRect(0.5, 0.5, 29, 29, 6);
                g.endFill();
                g.lineStyle();
                g.beginFill(0xb3adbe);
                g.drawRoundRect(3, 3, 24, 8, 4);
                g.endFill();
                box->container()->addChild(stone);
                auto layer =
                    std::dynamic_pointer_cast<rt::Sprite>(game->getDisArr(y)->getChildAt(1));
                layer->addChild(box->container());
            }
        }
    }

    void press(tonvex::AIRobot& r, const char* type, int code) {
        r.synthetic()->dispatchEvent(std::make_shared<AIEvent>(type, code));
    }

    // The board's top-left 8 x 6 cells, at 3x.
    void snapshot() {
        constexpr double scale = 3;
        rt::Renderer renderer;
        // wherever the run's board container puts the board, crop at cell (0, 0) and draw a cell
        // as 30 x scale pixels
        const rt::Point origin = game->getDisArr(0)->localToGlobal({183, 40});
        const rt::Point next = game->getDisArr(0)->localToGlobal({213, 40});
        const double k = scale * 30 / (next.x - origin.x);
        auto base = rt::Matrix::translation(-origin.x, -origin.y).then(rt::Matrix::scaling(k, k));
        shots.push_back(renderer.renderImage(stage(), int(8 * 30 * scale), int(6 * 30 * scale),
                                             base, 0xFFE9DCC0));
    }

    void writeStrip(const std::string& file) {
        const int w = shots.front()->width(), h = shots.front()->height();
        auto strip = std::make_shared<rt::BitmapData>(w * int(shots.size()), h, false, 0xFF000000);
        for (std::size_t i = 0; i < shots.size(); ++i)
            strip->copyPixels(*shots[i], shots[i]->rect(), {double(i) * w, 0});
        const auto png = strip->encodePNG();
        std::ofstream(outputPath(file), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    std::vector<std::shared_ptr<rt::BitmapData>> shots;
};

TEST_F(RobotScene, WalksTurnsAndSlidesRoundACorner) {
    auto robot = computer({1, 1}, 3);
    snapshot();

    press(*robot, AIEvent::key_Down, AIEvent::RIGHT);
    int walked = 0;
    while (robot->view->xPos() < 98 && walked < 60) {
        frames(1);
        ++walked;
    }
    press(*robot, AIEvent::key_Up, AIEvent::RIGHT);
    const double x = robot->view->xPos();
    ASSERT_GT(x, 95);
    ASSERT_LT(x, 105) << "the centre stays in column 3, the body reaches the pillar's column";
    EXPECT_EQ(robot->model->robotDirect, "_Right");
    snapshot();

    // down past the pillar at (4, 2): caught on its corner, the robot slides onto column 3
    press(*robot, AIEvent::key_Down, AIEvent::DOWN);
    frames(2);
    EXPECT_LT(robot->view->xPos(), x);
    EXPECT_DOUBLE_EQ(robot->view->yPos(), 30) << "sliding, not advancing";
    snapshot();
    frames(12);
    EXPECT_DOUBLE_EQ(robot->view->xPos(), 90);
    EXPECT_GT(robot->view->yPos(), 30);
    EXPECT_EQ(robot->model->robotDirect, "_Down");
    snapshot();
    while (robot->view->yPos() < 89 && walked < 200) {
        frames(1);
        ++walked;
    }
    press(*robot, AIEvent::key_Up, AIEvent::DOWN);

    // the row below the pillars is free: turning left there, a little past its line, the robot
    // slides up onto it and walks back toward the wall
    press(*robot, AIEvent::key_Down, AIEvent::LEFT);
    frames(8);
    EXPECT_EQ(robot->model->robotDirect, "_Left");
    EXPECT_LT(robot->view->xPos(), 90);
    EXPECT_EQ(robot->model->currentY, 3);
    snapshot();
    frames(20);
    EXPECT_DOUBLE_EQ(robot->view->xPos(), 30) << "it stops touching the outer wall";
    snapshot();
    writeStrip("robot_scene.png");
}

}  // namespace
