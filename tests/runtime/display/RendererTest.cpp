#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/display/BitmapData.h"
#include "runtime/display/CairoHandles.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/filters/GlowFilter.h"
#include "runtime/filters/GradientGlowFilter.h"

namespace {

using rt::make;

std::shared_ptr<rt::Shape> square(std::uint32_t color, double size, double x = 0, double y = 0) {
    auto s = make<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    s->setX(x);
    s->setY(y);
    return s;
}

// A renderer kept across frames, drawing a root sprite into 100 x 100 pictures.
class RendererFrames : public testing::Test {
protected:
    std::shared_ptr<rt::BitmapData> frame(double scale = 1) {
        int side = static_cast<int>(100 * scale);
        return renderer.renderImage(*root, side, side, rt::Matrix::scaling(scale, scale), 0);
    }
    rt::Renderer renderer;
    std::shared_ptr<rt::Sprite> root = make<rt::Sprite>();
};

TEST_F(RendererFrames, ChildOrderVisibilityAndAlpha) {
    auto back = square(0xFF0000, 50);
    auto front = square(0x0000FF, 50, 25, 25);
    root->addChild(back);
    root->addChild(front);
    EXPECT_EQ(frame()->getPixel32(30, 30), 0xFF0000FFu);
    root->setChildIndex(front.get(), 0);
    EXPECT_EQ(frame()->getPixel32(30, 30), 0xFFFF0000u);
    back->setVisible(false);
    EXPECT_EQ(frame()->getPixel32(30, 30), 0xFF0000FFu);
    front->setAlpha(0.5);
    EXPECT_NEAR(static_cast<int>(frame()->getPixel32(30, 30) >> 24), 128, 1);
    front->setAlpha(0);
    EXPECT_EQ(frame()->getPixel32(30, 30), 0u);
}

TEST_F(RendererFrames, FlattenedOrBrokenTransformsHideOnlyTheirObject) {
    // A sprite squashed to nothing and turned: a degenerate matrix whose bounds are not empty
    // (a slanted line). It must not stop the siblings drawn after it.
    auto squashed = make<rt::Sprite>();
    squashed->addChild(square(0xFF0000, 40));
    squashed->setScaleX(0);
    squashed->setRotation(45);
    root->addChild(squashed);
    auto lost = square(0x00FF00, 10);
    lost->setX(std::nan(""));
    root->addChild(lost);
    root->addChild(square(0x0000FF, 20, 50, 50));
    for (int i = 0; i < 3; ++i) {
        auto image = frame();
        EXPECT_EQ(image->getPixel32(60, 60), 0xFF0000FFu);
        EXPECT_EQ(image->getPixel32(1, 1), 0u);
    }
}

TEST_F(RendererFrames, GroupAlphaDoesNotShowTheOverlapInside) {
    // Two overlapping opaque children of a half-transparent sprite: one even layer.
    auto group = make<rt::Sprite>();
    group->addChild(square(0xFFFFFF, 40));
    group->addChild(square(0xFFFFFF, 40, 20, 0));
    group->setAlpha(0.5);
    root->addChild(group);
    auto image = frame();
    EXPECT_EQ(image->getPixel32(10, 10) >> 24, image->getPixel32(30, 10) >> 24);
}

TEST_F(RendererFrames, ColourTransformsTintAndOffsetTheSubtree) {
    auto group = make<rt::Sprite>();
    group->addChild(square(0x808080, 40));
    root->addChild(group);
    rt::ColorTransform flash(1, 1, 1, 1, 50, 50, 50, 0);
    group->setColorTransform(flash);
    EXPECT_EQ(frame()->getPixel32(10, 10), 0xFFB2B2B2u);
    flash = rt::ColorTransform(1, 1, 1, 1, -50, -50, -50, 0);
    group->setColorTransform(flash);
    EXPECT_EQ(frame()->getPixel32(10, 10), 0xFF4E4E4Eu);
    rt::ColorTransform tint;
    tint.setColor(0xFE45A0);
    group->setColorTransform(tint);
    EXPECT_EQ(frame()->getPixel32(10, 10), 0xFFFE45A0u);
    EXPECT_EQ(frame()->getPixel32(60, 60), 0u);  // outside the drawing: untouched
}

TEST_F(RendererFrames, ClipRectLimitsTheSubtreeInItsOwnCoordinates) {
    auto group = make<rt::Sprite>();
    group->addChild(square(0x00FF00, 100));
    group->setClipRect(rt::Rectangle(0, 0, 20, 10));
    group->setScaleX(2);
    group->setX(10);
    root->addChild(group);
    auto image = frame();
    EXPECT_EQ(image->getPixel32(15, 5), 0xFF00FF00u);
    EXPECT_EQ(image->getPixel32(49, 9), 0xFF00FF00u);
    EXPECT_EQ(image->getPixel32(51, 5), 0u);
    EXPECT_EQ(image->getPixel32(15, 11), 0u);
    EXPECT_EQ(image->getPixel32(5, 5), 0u);
}

TEST_F(RendererFrames, UnchangedSubtreesAreBlittedFromTheCache) {
    auto piece = make<rt::Sprite>();
    piece->addChild(square(0xFF8409, 20));
    piece->addChild(square(0x332D2D, 10, 5, 5));
    root->addChild(piece);
    auto first = frame();
    EXPECT_EQ(renderer.stats().blits, 0);  // first sight: drawn as vectors
    frame();
    auto third = frame();
    EXPECT_GT(renderer.stats().blits, 0);
    EXPECT_EQ(renderer.stats().contentDraws, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(third->getPixel32(x, y), first->getPixel32(x, y));
}

TEST_F(RendererFrames, CachedPicturesFollowChangesMovesAndScale) {
    auto piece = make<rt::Sprite>();
    auto body = square(0xFF8409, 20);
    piece->addChild(body);
    root->addChild(piece);
    for (int i = 0; i < 3; ++i) frame();

    // A redraw of a shape deep inside shows at once.
    body->graphics().clear();
    body->graphics().beginFill(0x09CEFF);
    body->graphics().drawRect(0, 0, 20, 20);
    EXPECT_EQ(frame()->getPixel32(10, 10), 0xFF09CEFFu);

    // A move keeps the cached picture and draws it at the new place.
    for (int i = 0; i < 3; ++i) frame();
    piece->setX(50);
    auto moved = frame();
    EXPECT_EQ(moved->getPixel32(60, 10), 0xFF09CEFFu);
    EXPECT_EQ(moved->getPixel32(10, 10), 0u);
    EXPECT_EQ(renderer.stats().contentDraws, 0);

    // A moved child inside changes the subtree, and so its picture.
    body->setY(40);
    EXPECT_EQ(frame()->getPixel32(60, 50), 0xFF09CEFFu);

    // At twice the scale the picture is made again at that size, with sharp edges.
    for (int i = 0; i < 3; ++i) frame(2);
    auto big = frame(2);
    EXPECT_EQ(big->getPixel32(100, 80), 0xFF09CEFFu);
    EXPECT_EQ(big->getPixel32(139, 119), 0xFF09CEFFu);
    EXPECT_EQ(big->getPixel32(140, 120), 0u);
}

TEST_F(RendererFrames, AShortAnimationCycleIsCachedAfterItsFirstPass) {
    // A two-frame walk: the two feet take turns, as a clip's frames would.
    auto walker = make<rt::Sprite>();
    auto left = square(0xFF0000, 10), right = square(0x0000FF, 10, 10, 0);
    walker->addChild(left);
    walker->addChild(right);
    root->addChild(walker);
    for (int i = 0; i < 6; ++i) {
        bool even = i % 2 == 0;
        left->setVisible(even);
        right->setVisible(!even);
        auto image = frame();
        EXPECT_EQ(image->getPixel32(5, 5), even ? 0xFFFF0000u : 0u) << i;
        EXPECT_EQ(image->getPixel32(15, 5), even ? 0u : 0xFF0000FFu) << i;
        // Frames 0 and 1 are first sights, 2 and 3 make the pictures, later ones only blit them.
        if (i >= 4) {
            EXPECT_EQ(renderer.stats().contentDraws, 0) << i;
        }
    }
}

TEST_F(RendererFrames, CachedPicturesKeepSubPixelPositions) {
    auto piece = square(0xFFFFFF, 10);
    root->addChild(piece);
    piece->setX(10.5);
    for (int i = 0; i < 3; ++i) frame();
    auto image = frame();
    EXPECT_GT(renderer.stats().blits, 0);
    // Half covered pixels at both vertical edges, as the vector drawing has them.
    EXPECT_NEAR(static_cast<int>(image->getPixel32(10, 5) >> 24), 128, 2);
    EXPECT_NEAR(static_cast<int>(image->getPixel32(20, 5) >> 24), 128, 2);
    EXPECT_EQ(image->getPixel32(15, 5) >> 24, 255u);
}

TEST_F(RendererFrames, ReleasedObjectsLeaveTheCache) {
    {
        auto piece = make<rt::Sprite>();
        piece->addChild(square(0xFFFFFF, 50));
        root->addChild(piece);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_GT(renderer.cacheBytes(), 0u);
        root->removeChild(piece.get());
    }
    for (int i = 0; i < 350; ++i) frame();  // idle pictures go within some seconds
    EXPECT_EQ(renderer.cacheBytes(), 0u);
}

// A figure as a timeline builds it: new objects every frame, drawn by the same code.
std::shared_ptr<rt::Sprite> figure(std::uint32_t colour, double footX) {
    auto body = make<rt::Shape>();
    body->graphics().lineStyle(1.5, 0x202020);
    body->graphics().beginFill(colour);
    body->graphics().drawCircle(15, 12, 9);
    body->graphics().endFill();
    auto fig = make<rt::Sprite>();
    fig->addChild(body);
    fig->addChild(square(0x332D2D, 6, footX, 22));
    return fig;
}

bool samePixels(const rt::BitmapData& a, const rt::BitmapData& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
}

// What a renderer that has cached nothing draws: everything as vectors.
std::shared_ptr<rt::BitmapData> drawnAfresh(const rt::DisplayObject& root) {
    rt::Renderer fresh;
    return fresh.renderImage(root, 100, 100, {}, 0);
}

TEST_F(RendererFrames, PartsMadeAnewEveryFrameShareTheirPictures) {
    for (int i = 0; i < 8; ++i) {
        root->removeChildren();
        auto fig = figure(0xFF8409, i % 2 ? 4 : 18);  // a two-frame step
        fig->setX(20 + i * 3);
        fig->setY(30);
        root->addChild(fig);
        auto image = frame();
        // Frames 0 and 1 are first sights, 2 and 3 make the pictures; later ones only blit.
        if (i >= 4) {
            EXPECT_EQ(renderer.stats().contentDraws, 0) << i;
            EXPECT_EQ(renderer.stats().builds, 0) << i;
        }
        EXPECT_TRUE(samePixels(*image, *drawnAfresh(*root))) << i;
    }
}

TEST_F(RendererFrames, ARebuiltPartThatLooksDifferentIsDrawnAnew) {
    struct Case {
        const char* change;
        std::uint32_t colour;
        double footX;
    };
    for (const Case& c : {Case{"colour", 0x09CEFF, 4}, Case{"a moved child", 0xFF8409, 5}}) {
        rt::Renderer warm;
        auto show = [&](std::uint32_t colour, double footX) {
            root->removeChildren();
            root->addChild(figure(colour, footX));
            return warm.renderImage(*root, 100, 100, {}, 0);
        };
        std::shared_ptr<rt::BitmapData> before;
        for (int i = 0; i < 4; ++i) before = show(0xFF8409, 4);
        auto changed = show(c.colour, c.footX);
        EXPECT_FALSE(samePixels(*changed, *before)) << c.change;
        EXPECT_TRUE(samePixels(*changed, *drawnAfresh(*root))) << c.change;
    }
}

TEST(Renderer, CachedPicturesStayWithinTheBudgetOverALongRun) {
    constexpr std::size_t kBudget = 64 << 10;
    rt::Renderer renderer(kBudget);
    auto root = make<rt::Sprite>();
    auto steady = make<rt::Sprite>();  // shown all along: stays cached
    steady->addChild(square(0x00FF00, 20));
    steady->addChild(square(0x0000FF, 10, 5, 5));
    root->addChild(steady);
    auto passing = make<rt::Sprite>();
    root->addChild(passing);
    std::size_t most = 0;
    for (int i = 0; i < 3000; ++i) {
        // A new look every two frames, so each is cached and never comes back.
        passing->removeChildren();
        passing->addChild(square(0xFF0000, 30 + (i / 2) % 1000 * 0.01, 50, 50));
        passing->addChild(square(0x000000, 4, 50, 50));
        renderer.renderImage(*root, 100, 100, {}, 0);
        ASSERT_LE(renderer.cacheBytes(), kBudget) << i;
        most = std::max(most, renderer.cachedLooks());
    }
    EXPECT_LT(most, 200u);
    passing->removeChildren();
    auto last = renderer.renderImage(*root, 100, 100, {}, 0);
    EXPECT_EQ(renderer.stats().contentDraws, 0);
    EXPECT_EQ(last->getPixel32(2, 2), 0xFF00FF00u);
}

TEST_F(RendererFrames, FilteredSubtreesCacheTheirGlow) {
    auto piece = square(0x000000, 20, 40, 40);
    piece->setFilters({make<rt::GlowFilter>(0xFFFFFF, 1, 8, 8, 2)});
    root->addChild(piece);
    auto first = frame();
    for (int i = 0; i < 3; ++i) frame();
    auto later = frame();
    EXPECT_GT(later->getPixel32(38, 50) >> 24, 100u);  // glow outside the left edge
    EXPECT_EQ(later->getPixel32(38, 50), first->getPixel32(38, 50));
    piece->setFilters({});
    EXPECT_EQ(frame()->getPixel32(38, 50), 0u);
}

// A scene drawn with renderChanges onto a kept picture, as the window draws its frames.
struct ChangingScene {
    ChangingScene() {
        group->setX(10);
        group->setY(10);
        group->addChild(a);
        group->addChild(b);
        root->addChild(group);
        root->addChild(c);
        glowing->addChild(inside);
        glowing->setFilters({make<rt::GlowFilter>(0xFF00FF, 1, 6, 6, 2)});
        root->addChild(glowing);
        innerGlow->setX(50);
        innerGlow->setY(5);
        innerGlow->setFilters({make<rt::GlowFilter>(0x00FFFF, 1, 10, 10, 2, 1, true)});
        root->addChild(innerGlow);
        shadowed->setFilters({make<rt::GradientGlowFilter>(
            6, 45, std::vector<std::uint32_t>{0, 0}, std::vector<double>{0, 1},
            std::vector<double>{0, 255}, 4, 4, 1, 1, rt::GlowType::Outer)});
        root->addChild(shadowed);
    }
    // Draws the next frame where it changed; returns the pixels drawn anew.
    double draw(rt::BitmapData& target) {
        {
            rt::CairoContext cr(cairo_create(target.surface()));
            renderer.renderChanges(*root, cr.get(), {}, 0xFFFFFFFF);
        }
        target.markChanged();
        return renderer.stats().redrawn;
    }
    std::shared_ptr<rt::BitmapData> afresh() {
        rt::Renderer fresh;
        return fresh.renderImage(*root, 100, 100, {}, 0xFFFFFFFF);
    }

    // Keeps no pictures, so each part is drawn as vectors and every group afresh: the clip to
    // the changed areas shows in everything drawn.
    rt::Renderer renderer{0};
    std::shared_ptr<rt::Sprite> root = make<rt::Sprite>();
    std::shared_ptr<rt::Sprite> group = make<rt::Sprite>();
    std::shared_ptr<rt::Shape> a = square(0xFF0000, 20);
    std::shared_ptr<rt::Shape> b = square(0x0000FF, 10, 15, 5);  // over a's right edge
    std::shared_ptr<rt::Shape> c = square(0x00FF00, 15, 60, 60);
    std::shared_ptr<rt::Sprite> glowing = make<rt::Sprite>();
    std::shared_ptr<rt::Shape> inside = square(0x000000, 8, 20, 60);
    std::shared_ptr<rt::Shape> innerGlow = square(0x404040, 40);
    std::shared_ptr<rt::Shape> shadowed = square(0xFFFF00, 10, 40, 80);
    rt::BitmapData kept{100, 100, false};
};

// Each change is drawn only where it lies, and the kept picture then shows what a fresh
// renderer draws of the whole scene.
TEST(RendererChanges, EachChangeIsDrawnWhereItLiesAndTheFrameMatchesAFreshOne) {
    struct Case {
        const char* change;
        std::function<void(ChangingScene&)> apply;
    };
    const Case cases[] = {
        {"a child moved", [](ChangingScene& f) { f.a->setX(4); }},
        {"its holder moved", [](ChangingScene& f) { f.group->setX(16); }},
        {"a child hidden", [](ChangingScene& f) { f.b->setVisible(false); }},
        {"a child removed", [](ChangingScene& f) { f.root->removeChild(f.c.get()); }},
        {"a child added", [](ChangingScene& f) { f.group->addChild(square(0x808080, 6, 2, 30)); }},
        {"children reordered", [](ChangingScene& f) { f.group->setChildIndex(f.b.get(), 0); }},
        {"a holder's alpha", [](ChangingScene& f) { f.group->setAlpha(0.5); }},
        {"a holder's colour",
         [](ChangingScene& f) { f.group->setColorTransform(rt::ColorTransform(0.5, 1, 1, 1)); }},
        {"a drawing redrawn",
         [](ChangingScene& f) {
             f.c->graphics().clear();
             f.c->graphics().beginFill(0x123456);
             f.c->graphics().drawRect(0, 0, 15, 15);
         }},
        {"a clip set", [](ChangingScene& f) { f.group->setClipRect(rt::Rectangle(0, 0, 12, 12)); }},
        {"a child moved in a glow", [](ChangingScene& f) { f.inside->setX(26); }},
        {"a part over an inner glow",
         [](ChangingScene& f) { f.root->addChild(square(0xFFFFFF, 4, 68, 23)); }},
        {"a part beside a shadow",
         [](ChangingScene& f) { f.root->addChild(square(0x000000, 2, 50, 94)); }},
    };
    for (const Case& c : cases) {
        ChangingScene f;
        f.draw(f.kept);
        EXPECT_EQ(f.draw(f.kept), 0) << "nothing changed, nothing drawn";
        c.apply(f);
        double redrawn = f.draw(f.kept);
        EXPECT_GT(redrawn, 0) << c.change;
        EXPECT_LT(redrawn, 100 * 100 / 2) << c.change;
        EXPECT_TRUE(samePixels(f.kept, *f.afresh())) << c.change;
    }
}

TEST(RendererChanges, ANewTargetOrAForgottenFrameIsDrawnWhole) {
    ChangingScene f;
    EXPECT_EQ(f.draw(f.kept), 100 * 100);
    rt::BitmapData other(100, 100, false, 0xFF000000);
    EXPECT_EQ(f.draw(other), 100 * 100);
    EXPECT_TRUE(samePixels(other, *f.afresh()));
    f.renderer.forgetFrame();
    EXPECT_EQ(f.draw(other), 100 * 100);
}

TEST(RendererChanges, AFrameBrokenOffByAnErrorLeavesTheNextOneDrawnWhole) {
    // A drawing that fails once, the way a faulty part of the art would.
    struct Failing : rt::Shape {
        mutable bool fail = false;
        void renderContent(rt::Renderer& renderer) const override {
            if (std::exchange(fail, false)) throw std::runtime_error("broken drawing");
            rt::Shape::renderContent(renderer);
        }
    };
    ChangingScene f;
    auto part = make<Failing>();
    part->graphics().beginFill(0x884400);
    part->graphics().drawRect(0, 0, 10, 10);
    f.root->addChild(part);
    f.draw(f.kept);
    part->setX(30);
    part->fail = true;
    EXPECT_THROW(f.draw(f.kept), std::runtime_error);
    EXPECT_EQ(f.draw(f.kept), 100 * 100);
    EXPECT_TRUE(samePixels(f.kept, *f.afresh()));
}

}  // namespace
