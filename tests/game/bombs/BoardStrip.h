#pragma once
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "support/TestOutput.h"
#include "tonvex/gameengine/Game.h"

namespace bombtest {

// Pictures of the board, `columns` x `rows` cells from cell (x, y) (the top-left 11 x 10 unless
// told) at `scale` pixels per board pixel, kept in order and written side by side, `across`
// to a row, to one PNG.
class BoardStrip {
public:
    void snapshot(rt::Stage& stage, const tonvex::Game& game, double scale = 2, int columns = 11,
                  int rows = 10, int x = 0, int y = 0) {
        rt::Renderer renderer;
        const rt::Point origin = game.getDisArr(0)->localToGlobal({183.0 + 30 * x, 40.0 + 30 * y});
        const rt::Point next = game.getDisArr(0)->localToGlobal({213.0 + 30 * x, 40.0 + 30 * y});
        const double k = scale * 30 / (next.x - origin.x);
        auto base = rt::Matrix::translation(-origin.x, -origin.y).then(rt::Matrix::scaling(k, k));
        shots.push_back(renderer.renderImage(stage, int(columns * 30 * scale),
                                             int(rows * 30 * scale), base, 0xFF6A994E));
    }

    void write(const std::string& file, int across = 3) const {
        if (shots.empty()) return;
        const int w = shots.front()->width(), h = shots.front()->height();
        across = std::min<int>(across, int(shots.size()));
        const int rows = int(shots.size() + across - 1) / across;
        auto sheet = std::make_shared<rt::BitmapData>(w * across, h * rows, false, 0xFF000000);
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const std::size_t column = i % across, row = i / across;
            sheet->copyPixels(*shots[i], shots[i]->rect(), {double(column) * w, double(row) * h});
        }
        const auto png = sheet->encodePNG();
        std::ofstream(testsupport::outputPath(file), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }

    std::vector<std::shared_ptr<rt::BitmapData>> shots;
};

}  // namespace bombtest
