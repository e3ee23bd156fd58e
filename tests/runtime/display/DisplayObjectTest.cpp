#include <gtest/gtest.h>

#include "runtime/RuntimeFixtures.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::Point;
using rt::Sprite;
using rttest::box;

TEST(DisplayObject, RotationIsKeptWithinHalfTurns) {
    struct Case {
        double in, out;
    } cases[] = {{90, 90}, {180, 180}, {-180, 180}, {190, -170}, {-190, 170}, {720, 0}, {365, 5}};
    for (auto c : cases) {
        rttest::Box b;
        b.setRotation(c.in);
        EXPECT_NEAR(b.rotation(), c.out, 1e-9) << c.in;
    }
}

TEST(DisplayObject, CoordinatesAreNeverRounded) {
    rttest::Box b;
    b.setX(1.7 * 3);
    b.setAlpha(1.0 / 15);
    EXPECT_EQ(b.x(), 1.7 * 3);
    EXPECT_EQ(b.alpha(), 1.0 / 15);
}

// A board scaled 32/30 at (-35, -30) inside a stage stretched 905/700: converting through the
// whole chain and back keeps "the same place on the screen".
TEST(DisplayObject, LocalToGlobalAndBackThroughNestedTransforms) {
    auto host = std::make_shared<Sprite>();
    host->setScaleX(905.0 / 700.0);
    auto board = std::make_shared<Sprite>();
    board->setScaleX(32.0 / 30.0);
    board->setScaleY(32.0 / 30.0);
    board->setX(-35);
    board->setY(-30);
    host->addChild(board);
    auto row = std::make_shared<Sprite>();
    row->setY(90);
    board->addChild(row);

    Point g = row->localToGlobal({183 + 30 * 5, 40});
    EXPECT_NEAR(g.x, (-35 + (183 + 150) * 32.0 / 30.0) * 905.0 / 700.0, 1e-9);
    EXPECT_NEAR(g.y, -30 + (40 + 90) * 32.0 / 30.0, 1e-9);
    Point back = row->globalToLocal(g);
    EXPECT_NEAR(back.x, 333, 1e-9);
    EXPECT_NEAR(back.y, 40, 1e-9);

    auto rotated = std::make_shared<Sprite>();
    rotated->setRotation(90);
    rotated->setX(10);
    host->addChild(rotated);
    Point r = rotated->localToGlobal({5, 0});
    EXPECT_NEAR(r.x, 10 * 905.0 / 700.0, 1e-9);
    EXPECT_NEAR(r.y, 5, 1e-9);
}

// width/height read the content with children, in the parent's coordinates, after the object's
// own scale and rotation; setting them scales, and setting back restores the scale exactly.
TEST(DisplayObject, WidthAndHeightFollowContentAndScale) {
    auto panel = std::make_shared<Sprite>();
    panel->addChild(box(0, 0, 40, 20));
    auto far = box(0, 0, 10, 10);
    far->setX(50);
    far->setScaleY(3);
    panel->addChild(far);
    EXPECT_DOUBLE_EQ(panel->width(), 60);
    EXPECT_DOUBLE_EQ(panel->height(), 30);

    panel->setScaleX(2);
    EXPECT_DOUBLE_EQ(panel->width(), 120);
    panel->setRotation(90);
    EXPECT_NEAR(panel->width(), 30, 1e-9);
    EXPECT_NEAR(panel->height(), 120, 1e-9);
    panel->setRotation(0);

    double oldW = panel->width(), oldScale = panel->scaleX();
    panel->setWidth(154);
    EXPECT_NEAR(panel->width(), 154, 1e-9);
    panel->setWidth(oldW);
    EXPECT_EQ(panel->scaleX(), oldScale);

    panel->setScaleX(-1);  // mirrored: the width is positive and the mirror survives a resize
    EXPECT_DOUBLE_EQ(panel->width(), 60);
    panel->setWidth(30);
    EXPECT_DOUBLE_EQ(panel->scaleX(), -0.5);

    auto empty = std::make_shared<Sprite>();
    empty->setWidth(100);  // nothing to scale: stays as it is
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->width(), 0);
}

// Rotated, the bounds take the asked size: at 90 degrees the local height carries the width (the
// old code scaled the local x axis, which then has no horizontal extent), and at other angles
// the scale is solved for, not multiplied by a ratio that ignores the other axis.
TEST(DisplayObject, SizeOfARotatedObjectIsTheSizeAsked) {
    struct Case {
        double rotation, size;
        bool horizontal;
    } cases[] = {{90, 50, true},  {90, 70, false}, {45, 50, true}, {-30, 35, false},
                 {120, 80, true}, {180, 25, true}, {45, 5, true}};
    for (auto c : cases) {
        auto panel = std::make_shared<Sprite>();
        panel->addChild(box(0, 0, 40, 20));
        auto offset = box(0, 0, 10, 30);  // a second child, so the bounds are not one box
        offset->setX(45);
        offset->setY(-5);
        panel->addChild(offset);
        panel->setScaleX(-1.5);  // mirrored: the mirror survives the resize
        panel->setRotation(c.rotation);
        if (c.horizontal)
            panel->setWidth(c.size);
        else
            panel->setHeight(c.size);
        EXPECT_NEAR(c.horizontal ? panel->width() : panel->height(), c.size, 1e-6)
            << c.rotation << (c.horizontal ? " width" : " height");
        EXPECT_LT(panel->scaleX(), 0) << c.rotation;
    }

    auto upright = std::make_shared<Sprite>();  // at 90 the other extent stays as it was
    upright->addChild(box(0, 0, 40, 20));
    upright->setRotation(90);
    upright->setWidth(60);
    EXPECT_NEAR(upright->width(), 60, 1e-9);
    EXPECT_NEAR(upright->height(), 40, 1e-9);
}

TEST(DisplayObject, GetBoundsInAnotherObjectsSpace) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    inner->setX(100);
    inner->setScaleX(2);
    outer->addChild(inner);
    inner->addChild(box(5, 5, 10, 10));
    rt::Rectangle own = inner->getBounds();
    EXPECT_EQ(own, (rt::Rectangle{5, 5, 10, 10}));
    rt::Rectangle inOuter = inner->getBounds(outer.get());
    EXPECT_EQ(inOuter, (rt::Rectangle{110, 5, 20, 10}));
}

}  // namespace
