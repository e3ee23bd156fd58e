// The bombs, blasts, boxes and items: the structure the game's code reads from them, the item
// icons as the capture chain shows them on a cell, and contact sheets of it all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "art/blocks/BlockArt.h"
#include "art/items/ItemIconArt.h"
#include "art/items/WeaponCounterArt.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

using art::BlockArt;
using art::ItemIconArt;

std::shared_ptr<rt::MovieClip> clipAt(const std::string& name, int frame) {
    auto clip = rt::Library::createAs<rt::MovieClip>(name);
    clip->gotoAndStop(frame);
    return clip;
}

std::filesystem::path outputPath(const std::string& file) {
    const char* dir = std::getenv("TONVEX_TEST_OUT");
    std::filesystem::path base = dir ? dir : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(base);
    return base / file;
}

// The item icon of a "prop" frame as an item shows it: the animation's shapes rescaled by
// 36/30, drawn 6 px lower, shown at 30/32 with the bitmap's top-left at (12 - 15, 5 - 15).
std::shared_ptr<rt::Sprite> itemOnCell(int frame, int pose = 0) {
    auto prop = clipAt(ItemIconArt::NAME, frame);
    auto anim = std::dynamic_pointer_cast<rt::MovieClip>(prop->getChildAt(0));
    if (!anim) return nullptr;
    prop->removeChild(anim.get());
    auto grow = [](rt::DisplayObject& o) {
        o.setScaleX(o.scaleX() * 36 / 30);
        o.setScaleY(o.scaleY() * 36 / 30);
        o.setX(o.x() * 36 / 30);
        o.setY(o.y() * 36 / 30);
    };
    for (int i = 0; i < anim->numChildren(); ++i) {
        auto child = anim->getChildAt(i);
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(child.get()))
            for (int j = 0; j < box->numChildren(); ++j) grow(*box->getChildAt(j));
        else
            grow(*child);
    }
    anim->gotoAndStop(2 * pose + 1);
    anim->setX(-15);
    anim->setY(-15 + 6);
    auto holder = rt::make<rt::Sprite>();
    holder->setX(12);
    holder->setY(5);
    holder->setScaleX(30.0 / 32);
    holder->setScaleY(30.0 / 32);
    holder->addChild(anim);
    auto cell = rt::make<rt::Sprite>();
    cell->addChild(holder);
    return cell;
}

std::vector<int> itemFrames() {
    std::vector<int> frames;
    for (int f = 1; f <= ItemIconArt::FRAMES; ++f)
        if (ItemIconArt::kindOn(f)) frames.push_back(f);
    return frames;
}

// The icon's animation on its first frame, its middle on the picture's middle, as colours.
std::vector<std::uint32_t> pixels(const rt::DisplayObject& anim, double scale) {
    rt::Renderer renderer;
    const int size = static_cast<int>(30 * scale);
    auto image = renderer.renderImage(
        anim, size, size,
        rt::Matrix::translation(15 - ItemIconArt::ICON_X, 15 - ItemIconArt::ICON_Y)
            .then(rt::Matrix::scaling(scale, scale)),
        0xFFFFFFFF);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out.push_back(image->getPixel32(x, y));
    return out;
}

int colourDistance(std::uint32_t a, std::uint32_t b) {
    int d = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        d += std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff));
    return d;
}

void writeSheet(const std::string& file, const std::vector<std::vector<rt::DisplayObjectPtr>>& rows,
                double scale, std::uint32_t background = 0xFFF3E3C3) {
    constexpr int kPitch = 36;
    auto sheet = rt::make<rt::Sprite>();
    std::size_t columns = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        columns = std::max(columns, rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (!rows[r][c]) continue;
            rows[r][c]->setX(rows[r][c]->x() + 3 + double(c * kPitch));
            rows[r][c]->setY(rows[r][c]->y() + 3 + double(r * kPitch));
            sheet->addChild(rows[r][c]);
        }
    }
    rt::Renderer renderer;
    auto image = renderer.renderImage(*sheet, int(columns * kPitch * scale),
                                      int(rows.size() * kPitch * scale),
                                      rt::Matrix::scaling(scale, scale), background);
    image->writePNG(outputPath(file).string());
}

class PlayArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { art::registerSymbols(); }
};

// The frames, labels, children and frame actions the game's code relies on.
TEST_F(PlayArt, SymbolsHaveTheStructureTheCodeReads) {
    struct Expect {
        const char* name;
        int minFrames;
    };
    for (const Expect& e : {Expect{"bomb0", 4}, Expect{"exp0", 9}, Expect{"brickExp", 10},
                            Expect{"_brick2", 144}, Expect{"prop", 43}, Expect{"showTimes", 1}}) {
        auto clip = rt::Library::createAs<rt::MovieClip>(e.name);
        EXPECT_GE(clip->totalFrames(), e.minFrames) << e.name;
    }
    // The box break sounds on its tenth frame.
    auto brick = rt::Library::createAs<rt::MovieClip>("brickExp");
    const auto& actions = brick->timeline().actions(10);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind(), rt::Timeline::FrameAction::Kind::PlaySound);
    EXPECT_EQ(actions[0].soundName(), "fireworkExp");

    auto counter = rt::Library::createAs<rt::MovieClip>("showTimes");
    auto count = std::dynamic_pointer_cast<rt::TextField>(counter->getChildByName("timesNum"));
    ASSERT_TRUE(count);
    // The most uses a weapon counts, the water gun's 150, fit the count's field on the badge.
    count->setText("150");
    EXPECT_LE(count->textWidth(), count->width());
    const rt::Rectangle badge = counter->getChildAt(0)->getBounds(counter.get());
    EXPECT_LE(count->x() + count->width(), badge.x + badge.width);
    auto weapon = std::dynamic_pointer_cast<rt::MovieClip>(counter->getChildByName("showWeaponMc"));
    ASSERT_TRUE(weapon);
    EXPECT_GE(weapon->totalFrames(), 14);
    for (int f : {1, 3, 5, 7, 10, 11, 12, 13, 14}) {
        weapon->gotoAndStop(f);
        EXPECT_GT(weapon->numChildren(), 0) << "showWeaponMc frame " << f;
    }
}

// Every icon frame's first child is an animation whose odd frames loop and whose shapes all sit
// in containers, so the code's rescaling reaches every shape; on the cell the tile is centred.
TEST_F(PlayArt, ItemIconsSurviveTheCaptureCentredOnTheCell) {
    for (int frame : itemFrames()) {
        auto prop = clipAt("prop", frame);
        ASSERT_GT(prop->numChildren(), 0) << frame;
        auto anim = std::dynamic_pointer_cast<rt::MovieClip>(prop->getChildAt(0));
        ASSERT_TRUE(anim) << frame;
        EXPECT_EQ(anim->totalFrames() % 2, 1) << frame;
        for (int i = 0; i < anim->numChildren(); ++i)
            EXPECT_TRUE(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(anim->getChildAt(i)))
                << frame;
        auto cell = itemOnCell(frame);
        const rt::Rectangle b = cell->getBounds(cell.get());
        EXPECT_NEAR(b.x + b.width / 2, 15, 1.5) << frame;
        EXPECT_NEAR(b.y + b.height / 2, 15.5, 1.5) << frame;
        EXPECT_LE(b.width, 30) << frame;
    }
}

// No two items share a picture: at 30 px every icon differs clearly from every other in a
// good part of its pixels.
TEST_F(PlayArt, EveryItemIconLooksDifferent) {
    const auto frames = itemFrames();
    std::vector<std::vector<std::uint32_t>> icons;
    for (int f : frames) {
        auto prop = clipAt("prop", f);
        icons.push_back(pixels(*prop->getChildAt(0), 1));
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j) {
            int differ = 0;
            for (std::size_t k = 0; k < icons[i].size(); ++k)
                differ += colourDistance(icons[i][k], icons[j][k]) > 150;
            EXPECT_GT(differ, 60) << "prop frames " << frames[i] << " and " << frames[j];
        }
}

// Boxes stand inside their cell; walls and boxes of every world draw something.
TEST_F(PlayArt, EveryWorldHasItsBlocksInsideTheCell) {
    for (const auto& range : BlockArt::ranges()) {
        for (int i = 0; i < range.walls + range.boxes; ++i) {
            auto block = clipAt("_brick2", range.beginNum + i);
            const rt::Rectangle b = block->getBounds(block.get());
            EXPECT_FALSE(b.isEmpty()) << range.beginNum + i;
            EXPECT_GE(b.x, -1) << range.beginNum + i;
            EXPECT_LE(b.right(), 31) << range.beginNum + i;
            EXPECT_LE(b.bottom(), 31) << range.beginNum + i;
        }
    }
}

// Contact sheets: item icons at 1x and 3x, the bomb's burn, the flame pieces through their
// burn, the box break, the boxes of every world.
TEST_F(PlayArt, WritesContactSheets) {
    std::vector<rt::DisplayObjectPtr> items;
    for (int f : itemFrames()) items.push_back(itemOnCell(f));
    for (double scale : {1.0, 3.0}) {
        std::vector<std::vector<rt::DisplayObjectPtr>> rows{{}, {}};
        for (std::size_t i = 0; i < items.size(); ++i)
            rows[i * 2 / items.size()].push_back(itemOnCell(itemFrames()[i]));
        writeSheet(scale == 1 ? "items_1x.png" : "items_3x.png", rows, scale);
    }
    std::vector<std::vector<rt::DisplayObjectPtr>> bombs(1), flames, breaks(1), boxes;
    for (int f = 1; f <= 61; f += 6) bombs[0].push_back(clipAt("bomb0", f));
    for (int burn : {1, 3, 6, 10, 14, 17}) {
        std::vector<rt::DisplayObjectPtr> row;
        for (int piece = 1; piece <= 9; ++piece) {
            auto p = clipAt("exp0", piece);
            std::dynamic_pointer_cast<rt::MovieClip>(p->getChildAt(0))->gotoAndStop(burn);
            row.push_back(p);
        }
        flames.push_back(row);
    }
    for (int f = 1; f <= 14; ++f) breaks[0].push_back(clipAt("brickExp", f));
    for (const auto& range : BlockArt::ranges()) {
        std::vector<rt::DisplayObjectPtr> row;
        for (int i = 0; i < range.walls + range.boxes; ++i)
            row.push_back(clipAt("_brick2", range.beginNum + i));
        row.push_back(clipAt("_brick2", range.beginNum + BlockArt::FRAMES_PER_WORLD - 1));
        boxes.push_back(row);
    }
    writeSheet("bombs.png", bombs, 3);
    writeSheet("flames.png", flames, 3);
    writeSheet("box_break.png", breaks, 3);
    writeSheet("blocks.png", boxes, 3);
    SUCCEED();
}

}  // namespace
