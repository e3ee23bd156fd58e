#pragma once
#include <cmath>
#include <memory>
#include <string>

#include "art/ArtSymbols.h"
#include "game/bombs/BoardStrip.h"
#include "game/bombs/BombBoard.h"
#include "tonvex/maps/Map.h"

namespace bombtest {

// The bomb board drawn with the real art, its ring as walls of the first world: scenes that
// walk robots about, take pictures of the board and write them side by side to a PNG strip.
class BoardScene : public BombBoard {
protected:
    void registerArt() override { art::registerSymbols(); }

    void SetUp() override {
        BombBoard::SetUp();
        drawRing();
    }

    // A box of the first world's art: a breakable crate or a centre block.
    std::shared_ptr<tonvex::Box> crate(int x, int y, bool breakable = true) {
        auto box = tonvex::Box::create(game, breakable ? 5 + (x + y) % 5 : 24, x, y);
        box->isExist = breakable;
        return box;
    }

    // Holds the key until the robot's centre is in the cell and lies on its grid line.
    void walk(const std::shared_ptr<tonvex::AbstractRobot>& r, int key, int col, int row) {
        runtime().keyDown(key);
        for (int i = 0; i < 60; ++i) {
            frames(1);
            const double dx = r->view->xPos() - col * 30, dy = r->view->yPos() - row * 30;
            if (r->view->xGrid() == col && r->view->yGrid() == row && std::abs(dx) < 4.5 &&
                std::abs(dy) < 4.5)
                break;
        }
        runtime().keyUp(key);
        frames(4);
        r->view->xPos(col * 30);  // settle on the line, as a player lets go on it
        r->view->yPos(row * 30);
    }

    void fire() {
        runtime().keyDown(FIRE);
        runtime().keyUp(FIRE);
    }

    // A picture of `w` x `h` cells from cell (x, y), each cell 30 * scale pixels.
    void snapshot(int x = 0, int y = 0, int w = 11, int h = 10, double scale = 2) {
        strip.snapshot(stage(), *game, scale, w, h, x, y);
    }
    void writeStrip(const std::string& file, int across = 3) { strip.write(file, across); }

    BoardStrip strip;
};

}  // namespace bombtest
