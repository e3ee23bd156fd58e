// Builds every registered art symbol, shows every frame of its clips and draws it: a symbol that
// throws (a missing child symbol or label), logs an error from a frame action, or draws nothing
// on any of its frames fails. The pictures go to contact sheets in $TONVEX_TEST_OUT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/ArtSymbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Library.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/system/Log.h"
#include "runtime/text/TextField.h"
#include "support/TestOutput.h"

namespace {

constexpr double kScale = 2;  // pictures are drawn as on a 2x window

struct Inspection {
    std::vector<std::string> problems;
    std::shared_ptr<rt::BitmapData> firstFrame;  // null when frame 1 draws nothing
    int frames = 0;
};

// The object drawn as it would stand on the stage (its own filters and colour transform
// included), cropped to its bounds with room for glows; null when nothing is drawn. A symbol
// fresh from the library has no parent, so the holder may take it.
std::shared_ptr<rt::BitmapData> picture(const rt::DisplayObjectPtr& object) {
    constexpr double kMargin = 8;
    auto holder = rt::make<rt::Sprite>();
    holder->addChild(object);
    rt::Rectangle b = holder->getBounds(holder.get());
    std::shared_ptr<rt::BitmapData> image;
    if (!b.isEmpty()) {
        int w = std::clamp(static_cast<int>(std::ceil((b.width + 2 * kMargin) * kScale)), 1, 4096);
        int h = std::clamp(static_cast<int>(std::ceil((b.height + 2 * kMargin) * kScale)), 1, 4096);
        image = std::make_shared<rt::BitmapData>(w, h, true, 0);
        rt::Matrix m = rt::Matrix::translation(kMargin - b.x, kMargin - b.y)
                           .then(rt::Matrix::scaling(kScale, kScale));
        image->draw(*holder, m, std::nullopt, std::nullopt, true);
        bool inked = false;
        for (int y = 0; y < h && !inked; ++y)
            for (int x = 0; x < w && !inked; ++x) inked = (image->getPixel32(x, y) >> 24) != 0;
        if (!inked) image.reset();
    }
    holder->removeChild(object.get());
    return image;
}

Inspection inspect(const std::string& name) {
    Inspection result;
    std::vector<std::string> logged;
    auto previous = rt::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    auto note = [&](const std::string& what) { result.problems.push_back(name + ": " + what); };
    try {
        rt::DisplayObjectPtr object = rt::Library::create(name);
        if (!object) throw std::runtime_error("the factory made nothing");
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(object);
        result.frames = clip ? clip->totalFrames() : 1;
        bool anyInk = false;
        for (int f = 1; f <= result.frames; ++f) {
            if (clip) clip->gotoAndStop(f);
            for (const auto& line : logged) note("frame " + std::to_string(f) + " logged: " + line);
            logged.clear();
            auto image = picture(object);
            anyInk = anyInk || image != nullptr;
            if (f == 1) result.firstFrame = image;
        }
        if (!anyInk) note("draws nothing on any frame");
    } catch (const std::exception& e) {
        note(e.what());
    }
    rt::Log::setSink(previous);
    return result;
}

std::filesystem::path outputDir() {
    return testsupport::outputRoot();
}

// Contact sheets: each symbol's first frame fitted into a cell, its name and frame count below.
void writeSheets(const std::vector<std::pair<std::string, Inspection>>& shown) {
    constexpr int kColumns = 8, kRows = 30, kCell = 128, kLabel = 16;
    rt::Renderer renderer;
    for (size_t start = 0, sheet = 1; start < shown.size(); start += kColumns * kRows, ++sheet) {
        auto page = rt::make<rt::Sprite>();
        size_t end = std::min(shown.size(), start + kColumns * kRows);
        for (size_t i = start; i < end; ++i) {
            int col = static_cast<int>((i - start) % kColumns),
                row = static_cast<int>((i - start) / kColumns);
            double x = col * kCell, y = row * (kCell + kLabel);
            auto back = rt::make<rt::Shape>();
            back->graphics().beginFill((col + row) % 2 ? 0xE8E8E8 : 0xD8D8D8);
            back->graphics().drawRect(x, y, kCell, kCell + kLabel);
            page->addChild(back);
            const Inspection& in = shown[i].second;
            if (in.firstFrame) {
                auto bitmap = rt::make<rt::Bitmap>(in.firstFrame, true);
                double fit = std::min({1.0, (kCell - 8.0) / in.firstFrame->width(),
                                       (kCell - 8.0) / in.firstFrame->height()});
                bitmap->setScaleX(fit);
                bitmap->setScaleY(fit);
                bitmap->setX(x + (kCell - in.firstFrame->width() * fit) / 2);
                bitmap->setY(y + (kCell - in.firstFrame->height() * fit) / 2);
                page->addChild(bitmap);
            }
            auto label = rt::make<rt::TextField>();
            label->setDefaultTextFormat(rt::TextFormat("_sans", 10, 0x202020));
            label->setWidth(kCell);
            label->setHeight(kLabel);
            label->setText(shown[i].first + " (" + std::to_string(in.frames) + ")");
            label->setX(x);
            label->setY(y + kCell);
            page->addChild(label);
        }
        int rows = static_cast<int>((end - start + kColumns - 1) / kColumns);
        auto image = renderer.renderImage(*page, kColumns * kCell, rows * (kCell + kLabel),
                                          rt::Matrix{}, 0xFFFFFFFF);
        auto path = outputDir() / ("art_gallery_" + std::to_string(sheet) + ".png");
        image->writePNG(path.string());
        std::cout << "gallery sheet: " << path.string() << "\n";
    }
}

// The gallery's own checks: a good symbol passes, and each kind of broken symbol is reported
// by name with its fault.
TEST(ArtGallery, ReportsBrokenSymbolsByName) {
    rt::Library::registerSymbol("__probe_good", [] {
        auto s = rt::make<rt::Shape>();
        s->graphics().beginFill(0x336699);
        s->graphics().drawCircle(10, 10, 10);
        return s;
    });
    rt::Library::registerSymbol("__probe_empty", [] { return rt::make<rt::Sprite>(); });
    rt::Library::registerSymbol("__probe_missing_child", [] {
        rt::Timeline t(2);
        t.place(2, {"piece", rt::ChildFactory("__probe_absent"), 1, {}, {}});
        return rt::make<rt::MovieClip>(std::move(t));
    });
    struct Case {
        const char* name;
        const char* fault;  // null: no problem
    } cases[] = {{"__probe_good", nullptr},
                 {"__probe_empty", "draws nothing"},
                 {"__probe_missing_child", "__probe_absent"}};
    for (const auto& c : cases) {
        auto result = inspect(c.name);
        if (!c.fault) {
            EXPECT_TRUE(result.problems.empty()) << c.name;
            EXPECT_NE(result.firstFrame, nullptr);
        } else {
            ASSERT_FALSE(result.problems.empty()) << c.name;
            EXPECT_NE(result.problems[0].find(c.name), std::string::npos);
            EXPECT_NE(result.problems[0].find(c.fault), std::string::npos) << result.problems[0];
        }
        rt::Library::unregisterSymbol(c.name);
    }
}

TEST(ArtGallery, EverySymbolBuildsAndDrawsOnEveryFrame) {
    art::registerSymbols();
    std::vector<std::pair<std::string, Inspection>> shown;
    for (const auto& name : rt::Library::names()) {
        Inspection result = inspect(name);
        for (const auto& problem : result.problems) ADD_FAILURE() << problem;
        shown.emplace_back(name, std::move(result));
    }
    std::cout << shown.size() << " symbols inspected\n";
    writeSheets(shown);
}

}  // namespace
