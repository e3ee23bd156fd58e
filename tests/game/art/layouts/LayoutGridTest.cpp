// The eighteen layout grids as a designer's checklist: what every arena must offer whatever the
// random draws of a build, so a slip in a hand-edited grid fails here rather than in play.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "art/layouts/LayoutArt.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

using art::LayoutArt;

namespace {

using Grid = std::vector<std::string>;
constexpr int W = LayoutArt::WIDTH, H = LayoutArt::HEIGHT;

char at(const Grid& g, int x, int y) {
    return g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}
bool isWall(char c) {
    return c == '#' || (c >= '1' && c <= '5');
}
// Cells nothing can ever clear: walls, centre blocks, hidden blockers.
bool isSolid(char c) {
    return isWall(c) || c == 'C' || c == 'H';
}
bool isConveyor(char c) {
    return c == '<' || c == '^' || c == '>' || c == 'v';
}
std::pair<int, int> step(char conveyor) {
    switch (conveyor) {
        case '<':
            return {-1, 0};
        case '^':
            return {0, -1};
        case '>':
            return {1, 0};
        default:
            return {0, 1};
    }
}

struct Layout {
    std::string world;
    std::string symbol;
    Grid grid;
};

std::vector<Layout> allLayouts() {
    std::vector<Layout> out;
    for (const char* world : LayoutArt::worlds())
        for (int n = 1; n <= 3; ++n) {
            const std::string symbol = std::string(world) + "Stage" + std::to_string(n);
            out.push_back({world, symbol, LayoutArt::grid(symbol)});
        }
    return out;
}

}  // namespace

// Ring, start corners, variants and world-only markers of every grid.
TEST(LayoutGrids, ArenaRulesHoldInEveryLayout) {
    const auto layouts = allLayouts();
    ASSERT_EQ(layouts.size(), 18u);
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.symbol);
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                const char c = at(l.grid, x, y);
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                const bool ring = x == 0 || y == 0 || x == W - 1 || y == H - 1;
                EXPECT_TRUE(!ring || isWall(c)) << "ring open";
                const int variants = l.world == "Basketball" ? 5 : 4;
                EXPECT_TRUE(!(c >= '1' && c <= '5') || c - '0' <= variants);
                EXPECT_TRUE(!isConveyor(c) || l.world == "Basketball");
                EXPECT_TRUE(c != 'L' || l.world == "Cavern");
                EXPECT_TRUE((c != 'a' && c != 'b') || l.world == "Egypt");
            }
        for (auto [x, y] : LayoutArt::startArea())
            EXPECT_EQ(at(l.grid, x, y), '.') << x << "," << y;
    }
}

// Every cell that is not solid is reachable from the first start cell once boxes are broken:
// no sealed pocket holds a box, a hazard or a start.
TEST(LayoutGrids, EveryOpenCellIsReachable) {
    for (const auto& l : allLayouts()) {
        SCOPED_TRACE(l.symbol);
        std::set<std::pair<int, int>> seen{{1, 1}};
        std::vector<std::pair<int, int>> todo{{1, 1}};
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= W || ny >= H || isSolid(at(l.grid, nx, ny))) continue;
                if (seen.insert({nx, ny}).second) todo.push_back({nx, ny});
            }
        }
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                EXPECT_TRUE(isSolid(at(l.grid, x, y)) || seen.count({x, y}))
                    << "sealed cell " << x << "," << y;
            }
    }
}

// Court and plant blocks: the anchor tops a 3 x 3 block of hidden blockers whose four side cells
// are open floor on the board (baskets or bitten cells), the plant drawn on row y + 4 at most 14.
TEST(LayoutGrids, CourtAndPlantBlocksHaveTheirSideCells) {
    for (const auto& l : allLayouts()) {
        if (l.world != "Basketball" && l.world != "Mysterious") continue;
        SCOPED_TRACE(l.symbol);
        int anchors = 0;
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                if (at(l.grid, x, y) != 'C') continue;
                ++anchors;
                ASSERT_LE(x + 2, W - 1);
                ASSERT_LE(y + 2, H - 1);
                for (int dx = 0; dx < 3; ++dx)
                    for (int dy = 0; dy < 3; ++dy)
                        if (dx || dy) {
                            EXPECT_EQ(at(l.grid, x + dx, y + dy), 'H');
                        }
                for (auto [sx, sy] :
                     {std::pair{x - 1, y + 1}, {x + 1, y - 1}, {x + 3, y + 1}, {x + 1, y + 3}}) {
                    ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < W && sy < H);
                    EXPECT_EQ(at(l.grid, sx, sy), '.') << "side cell " << sx << "," << sy;
                }
                if (l.world == "Mysterious") {
                    EXPECT_LE(y + 4, H - 1);
                }
            }
        EXPECT_EQ(anchors, 1);
    }
}

// Following the conveyors from any tile (turning where another tile turns it) always meets a
// cell that stops a slide, inside the board, and never runs in a circle.
TEST(LayoutGrids, EveryConveyorPathEndsAtAnObstacle) {
    for (const auto& l : allLayouts()) {
        SCOPED_TRACE(l.symbol);
        int tiles = 0;
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                if (!isConveyor(at(l.grid, x, y))) continue;
                ++tiles;
                int cx = x, cy = y;
                auto [dx, dy] = step(at(l.grid, x, y));
                std::set<std::pair<int, int>> visited;
                for (;;) {
                    const int nx = cx + dx, ny = cy + dy;
                    ASSERT_TRUE(nx >= 0 && ny >= 0 && nx < W && ny < H) << "slides off the board";
                    const char next = at(l.grid, nx, ny);
                    if (isSolid(next) || next == '+') break;
                    ASSERT_TRUE(visited.insert({nx, ny}).second) << "slides in a circle";
                    if (isConveyor(next)) std::tie(dx, dy) = step(next);
                    cx = nx;
                    cy = ny;
                }
            }
        if (l.world == "Basketball") {
            EXPECT_GE(tiles, 6);
        }
    }
}

// Egypt pairs two pits of each colour; the cavern has vents, none on a start lane.
TEST(LayoutGrids, HazardCounts) {
    for (const auto& l : allLayouts()) {
        SCOPED_TRACE(l.symbol);
        int a = 0, b = 0, vents = 0;
        for (const auto& row : l.grid)
            for (char c : row) {
                a += c == 'a';
                b += c == 'b';
                vents += c == 'L';
            }
        if (l.world == "Egypt") {
            EXPECT_EQ(a, 2);
            EXPECT_EQ(b, 2);
        }
        if (l.world == "Cavern") {
            EXPECT_GE(vents, 4);
            EXPECT_LE(vents, 7);
        }
    }
}

// A world's three layouts are not variations of one plan: every pair differs on many cells.
TEST(LayoutGrids, EachWorldsLayoutsDiffer) {
    const auto layouts = allLayouts();
    for (std::size_t i = 0; i < layouts.size(); i += 3) {
        for (std::size_t p = i; p < i + 3; ++p)
            for (std::size_t q = p + 1; q < i + 3; ++q) {
                int differ = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        differ += at(layouts[p].grid, x, y) != at(layouts[q].grid, x, y);
                EXPECT_GE(differ, 40) << layouts[p].symbol << " vs " << layouts[q].symbol;
            }
    }
}

// A malformed grid is a fault of the art, reported by name rather than read past its end.
TEST(LayoutGrids, UnknownLayoutIsAClearError) {
    EXPECT_THROW(LayoutArt::grid("NoSuchStage9"), std::runtime_error);
    EXPECT_TRUE(LayoutArt::markerOf('?').empty());
    EXPECT_EQ(LayoutArt::markerOf('3'), "fixedProp_3");
}

// A grid's legend gives codes of its own any marker; a legend is read only where one is asked
// for, and a legend code that is a built-in one, given twice or missing is an error.
TEST(LayoutGrids, LegendGivesCodesTheirMarkers) {
    std::string rows;
    for (int y = 0; y < H; ++y) rows += std::string(W, y == 3 ? 'k' : '.') + "\n";
    const std::string legend = "\nk checkPoint_0\n";
    LayoutArt::Legend read;
    const auto grid = LayoutArt::parseGrid(rows + legend, "legend", &read);
    ASSERT_EQ(grid.size(), static_cast<std::size_t>(H));
    EXPECT_EQ(read, (LayoutArt::Legend{{'k', "checkPoint_0"}}));
    auto layout = LayoutArt::fromRows(grid, read);
    auto cells = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
        layout->getChildByName("editorGridMc"));
    ASSERT_TRUE(cells);
    const auto markerAt = [&](const char* cell) {
        auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(cells->getChildByName(cell));
        return c ? c->getChildAt(c->numChildren() - 1)->name() : std::string();
    };
    EXPECT_EQ(markerAt("grad_4_3"), "checkPoint_0");
    EXPECT_EQ(markerAt("grad_4_4"), "floor");

    struct Bad {
        const char* what;
        std::string text;
        bool readLegend;
    };
    const Bad cases[] = {{"not asked for", rows + legend, false},
                         {"given twice", rows + legend + "k rail_0_0\n", true},
                         {"built-in code", rows + legend + "+ rail_0_0\n", true},
                         {"code without a marker", rows + "j rail_0_0\n", true}};
    for (const Bad& c : cases) {
        LayoutArt::Legend any;
        EXPECT_THROW(LayoutArt::parseGrid(c.text, c.what, c.readLegend ? &any : nullptr),
                     std::runtime_error)
            << c.what;
    }
}
