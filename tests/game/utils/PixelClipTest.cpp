#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/HeadlessFixture.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/utils/PixelClip.h"
#include "tonvex/utils/PixelList.h"

namespace {

using tonvex::PixelClip;
using tonvex::PixelList;

std::uint32_t colourOfFrame(int f) {
    return 0x100000u * static_cast<std::uint32_t>(f) + 0x40;
}

// A clip whose frame f is a 30 x 30 square of colourOfFrame(f).
std::shared_ptr<rt::MovieClip> framesClip(int frames) {
    rt::Timeline t(frames);
    for (int f = 1; f <= frames; ++f) {
        t.place(f, {"square",
                    rt::ChildFactory(rt::ChildFactory::Fn([f] {
                        auto s = std::make_shared<rt::Shape>();
                        s->graphics().beginFill(colourOfFrame(f));
                        s->graphics().drawRect(0, 0, 30, 30);
                        return s;
                    })),
                    1,
                    {},
                    {}});
    }
    return std::make_shared<rt::MovieClip>(std::move(t));
}

// The cache lives for the program; each test uses names of its own.
std::string uniqueName(const char* base) {
    static int serial = 0;
    return std::string(base) + "#" + std::to_string(++serial);
}

class PixelClipTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        tonvex::TonvexConst::STAGE = runtime().stagePtr();
        parent = std::make_shared<rt::Sprite>();
        stage().addChild(parent);
    }
    void TearDown() override {
        tonvex::TonvexConst::STAGE.reset();
        HeadlessFixture::TearDown();
    }
    // Index in `list` of the picture shown after each of `frames` frames (-1: none yet).
    static std::vector<int> shown(headless::HeadlessRuntime& rt, const PixelClip& pc,
                                  const PixelList::List& list, int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            rt.stepFrame();
            int idx = -1;
            for (std::size_t k = 0; k < list.size(); ++k)
                if (pc.bitmap()->bitmapData() == list[k]) idx = static_cast<int>(k);
            out.push_back(idx);
        }
        return out;
    }
    // The picture index shown on each third frame, i.e. once per chosen picture.
    std::vector<int> sequence(const PixelClip& pc, const PixelList::List& list, int pictures) {
        auto all = shown(runtime(), pc, list, pictures * PixelClip::FRAMES_PER_PICTURE);
        std::vector<int> out;
        for (std::size_t i = 0; i < all.size(); i += PixelClip::FRAMES_PER_PICTURE)
            out.push_back(all[i]);
        return out;
    }

    std::shared_ptr<rt::Sprite> parent;
};

TEST_F(PixelClipTest, OnlyOddFramesAreDrawnAndTheClipStopsOnTheLastOneDrawn) {
    struct Case {
        int frames;
        std::size_t pictures;
    };
    for (Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{9, 5}, Case{10, 5}}) {
        auto clip = framesClip(c.frames);
        auto list = PixelList::instance().checkOut(uniqueName("odd"), *clip);
        ASSERT_EQ(list->size(), c.pictures) << c.frames << " frames";
        for (std::size_t i = 0; i < list->size(); ++i) {
            EXPECT_EQ((*list)[i]->getPixel(15, 15), colourOfFrame(static_cast<int>(2 * i + 1)));
            EXPECT_EQ((*list)[i]->width(), 30);
        }
        EXPECT_EQ(clip->currentFrame(), static_cast<int>(2 * c.pictures - 1));
        EXPECT_FALSE(clip->isPlaying());
    }
}

TEST_F(PixelClipTest, PicturesAreEnlargedTransparentAndDrawnThroughTheMatrix) {
    auto clip = framesClip(1);
    const auto down = rt::Matrix::translation(0, 6);
    auto list = PixelList::instance().checkOut(uniqueName("item"), *clip, down, 10, 20);
    ASSERT_EQ(list->size(), 1u);
    const auto& bmp = *(*list)[0];
    EXPECT_EQ(bmp.width(), 40);
    EXPECT_EQ(bmp.height(), 50);
    EXPECT_EQ(bmp.getPixel32(5, 2) >> 24, 0u);  // above the shifted square
    EXPECT_EQ(bmp.getPixel(5, 8), colourOfFrame(1));
    EXPECT_EQ(bmp.getPixel32(35, 8) >> 24, 0u);  // the extra width stays empty
}

// Every user of one name shares the pictures made for the first, whatever it passes.
TEST_F(PixelClipTest, OneNameSharesTheFirstListWhateverLaterCallersPass) {
    const auto name = uniqueName("shared");
    auto first = PixelList::instance().checkOut(name, *framesClip(3));
    auto second =
        PixelList::instance().checkOut(name, *framesClip(9), rt::Matrix(2, 0, 0, 2, 0, 0), 10, 10);
    EXPECT_EQ(first, second);

    PixelClip a(parent, *framesClip(5), name);
    PixelClip b(parent, *framesClip(7), name, 0, 1, 1, std::nullopt, 10, 20);
    runtime().stepFrame();
    EXPECT_EQ(a.bitmap()->bitmapData(), (*first)[0]);
    EXPECT_EQ(b.bitmap()->bitmapData(), (*first)[0]);
}

// After clear() the cached bitmaps are disposed: the next check-out draws the name again
// instead of handing out pictures that draw nothing.
TEST_F(PixelClipTest, ClearedNameIsDrawnAgainOnTheNextCheckOut) {
    const auto name = uniqueName("cleared");
    auto before = PixelList::instance().checkOut(name, *framesClip(3));
    PixelList::instance().clear();
    EXPECT_TRUE((*before)[0]->disposed());

    auto after = PixelList::instance().checkOut(name, *framesClip(5));
    ASSERT_EQ(after->size(), 3u);
    for (const auto& bmp : *after) EXPECT_FALSE(bmp->disposed());
    EXPECT_EQ((*after)[1]->getPixel(15, 15), colourOfFrame(3));
    EXPECT_EQ(PixelList::instance().checkOut(name, *framesClip(1)), after);
}

TEST_F(PixelClipTest, NeitherClipNorSpriteGivesAnEmptyListThatIsNotKept) {
    const auto name = uniqueName("shape");
    rt::Shape shape;
    auto empty = PixelList::instance().checkOut(name, shape);
    EXPECT_TRUE(empty->empty());
    auto later = PixelList::instance().checkOut(name, *framesClip(1));
    EXPECT_EQ(later->size(), 1u);

    rt::Shape other;
    PixelClip pc(parent, other, uniqueName("shape"));
    EXPECT_NO_THROW(runtime().stepFrames(7));
    EXPECT_EQ(pc.bitmap()->bitmapData(), nullptr);
}

// Forward play never shows the last picture; backward play shows all; a single picture shows
// forever in either direction; after a reversal the picture already stored next comes first.
TEST_F(PixelClipTest, PlayOrderForwardsAndBackwards) {
    struct Case {
        int frames;
        std::vector<int> flipsBefore;  // playBack() before these pictures (0 = before the first)
        std::vector<int> expected;
    };
    const std::vector<Case> cases{
        {1, {}, {0, 0, 0}},
        {1, {0}, {0, 0, 0}},
        {3, {}, {0, 0, 0}},  // two pictures: forward play shows only the first
        {7, {}, {0, 1, 2, 0, 1, 2, 0}},
        {7, {0}, {0, 3, 2, 1, 0, 3}},
        {7, {0, 0}, {0, 1, 2, 0}},  // playBack twice restores forward play
        {7, {2}, {0, 1, 2, 1, 0, 3}},
    };
    for (const auto& c : cases) {
        const auto name = uniqueName("order");
        PixelClip pc(parent, *framesClip(c.frames), name);
        const auto list = PixelList::instance().checkOut(name, *framesClip(1));
        std::vector<int> seen;
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i) {
            for (int flip : c.flipsBefore)
                if (flip == i) pc.playBack();
            seen.push_back(sequence(pc, *list, 1).front());
        }
        EXPECT_EQ(seen, c.expected) << c.frames << " frames";
    }
}

// Each picture stays for three frames, and it changes only at a render: a holder off the
// display list keeps stepping but its picture stands still.
TEST_F(PixelClipTest, PictureChangesOnlyAtRenderWhileOnTheDisplayList) {
    const auto name = uniqueName("render");
    PixelClip pc(parent, *framesClip(7), name);
    const auto list = PixelList::instance().checkOut(name, *framesClip(1));
    EXPECT_EQ(pc.bitmap()->bitmapData(), nullptr);  // nothing before the first frame
    EXPECT_EQ(shown(runtime(), pc, *list, 4), (std::vector<int>{0, 0, 0, 1}));

    parent->removeChild(pc.holder().get());
    EXPECT_EQ(shown(runtime(), pc, *list, 3), (std::vector<int>{1, 1, 1}));
    parent->addChild(pc.holder());
    // Picture 2 was chosen off the list and its render missed it: it is never shown, and the
    // next render brings picture 0.
    EXPECT_EQ(shown(runtime(), pc, *list, 3), (std::vector<int>{1, 1, 0}));
}

TEST_F(PixelClipTest, HolderIsPlacedAroundTheEnlargedPictureAndTakesNoPointer) {
    PixelClip item(parent, *framesClip(1), uniqueName("place"), 0, 30.0 / 32, 30.0 / 32,
                   std::nullopt, 10, 20, 2, 0);
    EXPECT_EQ(item.holder()->x(), 12);
    EXPECT_EQ(item.holder()->y(), 5);
    EXPECT_DOUBLE_EQ(item.holder()->scaleX(), 30.0 / 32);
    EXPECT_EQ(item.bitmap()->x(), -15);
    EXPECT_FALSE(item.holder()->mouseEnabled());
    EXPECT_FALSE(item.holder()->mouseChildren());

    PixelClip odd(parent, *framesClip(1), uniqueName("place"), 90, 1, 1, std::nullopt, 11, 0);
    EXPECT_EQ(odd.holder()->x(), 9);  // int(15 - 5.5)
    EXPECT_EQ(odd.holder()->rotation(), 90);
}

TEST_F(PixelClipTest, RemoveSelfStopsAndKeepsTheCacheForTheNextUser) {
    const auto name = uniqueName("remove");
    auto pc = std::make_unique<PixelClip>(parent, *framesClip(5), name);
    runtime().stepFrame();
    parent->removeChild(pc->holder().get());
    EXPECT_NO_THROW(pc->removeSelf());
    EXPECT_NO_THROW(pc->removeSelf());
    EXPECT_FALSE(pc->holder()->hasEventListener(rt::Event::ENTER_FRAME));

    auto keep = PixelList::instance().checkOut(name, *framesClip(1));
    EXPECT_EQ(keep->size(), 3u);
    EXPECT_FALSE((*keep)[0]->disposed());

    auto again = std::make_unique<PixelClip>(parent, *framesClip(1), name);
    EXPECT_EQ(parent->numChildren(), 1);
    again.reset();  // going also takes the holder away
    EXPECT_EQ(parent->numChildren(), 0);
}

}  // namespace
