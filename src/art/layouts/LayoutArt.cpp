/*
 * Turns text grids into sprite trees whose cells and markers are found by name, and registers one
 * symbol per world and stage. A symbol's grid text goes through parseGrid, which checks it and
 * yields rows; fromRows then wraps the rows in two callbacks, and build asks these for a marker
 * name and a picture for each cell. markerOf is the one table of built-in codes: it decides what
 * parseGrid accepts and what a marker is called, and the switch in glyph has to cover the same
 * codes. Registration reads no grid, so a malformed one throws when its symbol is made.
 */
#include "art/layouts/LayoutArt.h"

#include <stdexcept>

#include "art/layouts/LayoutGrids.h"
#include "runtime/display/Library.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace art {

const std::array<const char*, 6>& LayoutArt::worlds() {
    static const std::array<const char*, 6> names{"Restaurant", "Basketball", "Wedding",
                                                  "Mysterious", "Cavern",     "Egypt"};
    return names;
}

const std::array<std::pair<int, int>, 12>& LayoutArt::startArea() {
    // Pairs are (x, y) counted from 0. Each group of three is a corner cell, its horizontal
    // neighbour and its vertical one: (15, 13), then (14, 13) and (15, 12). Columns run 0 to 16
    // and rows 0 to 14, so the corners lie one cell inside the border.
    static const std::array<std::pair<int, int>, 12> cells{{{1, 1},
                                                            {2, 1},
                                                            {1, 2},
                                                            {15, 1},
                                                            {14, 1},
                                                            {15, 2},
                                                            {1, 13},
                                                            {2, 13},
                                                            {1, 12},
                                                            {15, 13},
                                                            {14, 13},
                                                            {15, 12}}};
    return cells;
}

std::string LayoutArt::markerOf(char code) {
    // The empty result doubles as the validity test in parseGrid. A code added here is therefore
    // accepted in grids at once and refused in legends, and it needs its own case in glyph, whose
    // default branch does arithmetic meant for digits.
    switch (code) {
        case '#':
            return "fixedProp_r";
        case '+':
            return "unfixedProp_r";
        case '.':
            return "floor";
        case 'C':
            return "centerProp";
        case 'H':
            return "holdProp";
        case '<':
            return "slidePlat_left";
        case '^':
            return "slidePlat_up";
        case '>':
            return "slidePlat_right";
        case 'v':
            return "slidePlat_down";
        case 'L':
            return "lavaOrgan";
        case 'a':
            return "quickSand_1";
        case 'b':
            return "quickSand_2";
        default:
            break;
    }
    // The digit is appended as a character, so '3' gives "fixedProp_3". The std::string is needed
    // because adding a char to a plain literal would move a pointer instead.
    if (code >= '1' && code <= '5') return std::string("fixedProp_") + code;
    return {};
}

namespace {

constexpr double CELL = 30;
constexpr std::uint32_t OUTLINE = 0x2b1d12;

// The editor's picture of a marker: a flat tile per kind, so a layout reads at a glance.
std::shared_ptr<rt::Shape> glyph(char code) {
    auto shape = std::make_shared<rt::Shape>();
    auto& g = shape->graphics();
    auto tile = [&](std::uint32_t fill) {
        g.lineStyle(1, OUTLINE, 0.35);
        g.beginFill(fill);
        // Inset by half a pixel: the 1 px outline then covers 0 to 30 and does not spill into the
        // next cell.
        g.drawRect(0.5, 0.5, CELL - 1, CELL - 1);
        g.endFill();
    };
    auto arrow = [&](double dx, double dy) {
        // The direction is a unit step along one axis. For (1, 0) the tip is at (24, 15) and the
        // base corners at (9.6, 7.8) and (9.6, 22.2).
        const double c = CELL / 2, r = 9;
        g.lineStyle(1.5, OUTLINE);
        g.beginFill(0xffffff);
        g.moveTo(c + dx * r, c + dy * r);
        g.lineTo(c - dx * r * 0.6 - dy * r * 0.8, c - dy * r * 0.6 - dx * r * 0.8);
        g.lineTo(c - dx * r * 0.6 + dy * r * 0.8, c - dy * r * 0.6 + dx * r * 0.8);
        g.lineTo(c + dx * r, c + dy * r);
        g.endFill();
    };
    switch (code) {
        case '#':
            tile(0x5a5f73);
            break;
        case '+':
            tile(0xc8955a);
            g.lineStyle(1.5, 0x7a4f25);
            g.moveTo(6, 6);
            g.lineTo(CELL - 6, CELL - 6);
            g.moveTo(CELL - 6, 6);
            g.lineTo(6, CELL - 6);
            break;
        case '.':
            tile(0xeee8da);
            break;
        case 'C':
            tile(0xd4af37);
            break;
        case 'H':
            tile(0xa7a3a0);
            break;
        case '<':
            tile(0x7ec8e3);
            arrow(-1, 0);
            break;
        case '^':
            tile(0x7ec8e3);
            arrow(0, -1);
            break;
        case '>':
            tile(0x7ec8e3);
            arrow(1, 0);
            break;
        case 'v':
            tile(0x7ec8e3);
            arrow(0, 1);
            break;
        case 'L':
            tile(0x4b4453);
            g.lineStyle(1.5, OUTLINE);
            g.beginFill(0xff6b35);
            g.drawCircle(CELL / 2, CELL / 2, 9);
            g.endFill();
            break;
        case 'a':
        case 'b':
            tile(0xe9c46a);
            g.lineStyle(2, code == 'a' ? 0x2a9d8f : 0xbc4749);
            g.beginFill(0xd4a373);
            g.drawCircle(CELL / 2, CELL / 2, 10);
            g.endFill();
            break;
        default:
            // Walls of a fixed variant: darker with every variant.
            tile(0x5a5f73 - 0x0a0a0a * static_cast<std::uint32_t>(code - '0'));
            break;
    }
    return shape;
}

}  // namespace

std::vector<std::string> LayoutArt::grid(const std::string& symbol) {
    // No legend is passed on, so a legend line in one of these grids counts as a bad row and
    // throws.
    auto text = layoutGridFile(symbol + ".txt");
    if (!text) throw std::runtime_error("no layout grid for " + symbol);
    return parseGrid(*text, symbol);
}

std::vector<std::string> LayoutArt::parseGrid(std::string_view text, const std::string& name,
                                              Legend* legend) {
    std::vector<std::string> rows;
    // Filled apart from the caller's legend and handed over only after all checks, so a throw
    // leaves that one as it was.
    Legend own;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // A last line without a newline ends at the text's end; start then lies past the size and
        // the loop stops.
        if (end == std::string_view::npos) end = text.size();
        std::string row(text.substr(start, end - start));
        // Drops the carriage return of a CRLF ending, which would make the row 18 wide. Blank
        // lines are skipped next and do not count as rows.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        start = end + 1;
        if (row.empty()) continue;
        // A legend line: one code, one space, a marker without spaces.
        if (legend && row.size() > 2 && row[1] == ' ' && row[0] != ' ' &&
            row.find(' ', 2) == std::string::npos) {
            // A space is neither a built-in code nor allowed as a legend code, so no valid grid
            // row can be mistaken for a legend line.
            const char code = row[0];
            if (!markerOf(code).empty() || own.count(code))
                throw std::runtime_error(name + " legend gives the code '" + std::string(1, code) +
                                         "' a second marker");
            own[code] = row.substr(2);
            continue;
        }
        rows.push_back(std::move(row));
    }
    // Checked only after the whole text is read, because legend lines may stand below the rows
    // that use their codes.
    if (rows.size() != HEIGHT) throw std::runtime_error(name + " grid has not 15 rows");
    for (const auto& row : rows) {
        if (row.size() != WIDTH) throw std::runtime_error(name + " grid row is not 17 wide");
        for (char c : row)
            if (markerOf(c).empty() && !own.count(c))
                throw std::runtime_error(name + " grid holds an unknown code '" +
                                         std::string(1, c) + "'");
    }
    if (legend) *legend = std::move(own);
    return rows;
}

std::shared_ptr<rt::Sprite> LayoutArt::build(const MarkerAt& markerAt, const GlyphAt& glyphAt) {
    auto layout = std::make_shared<rt::Sprite>();
    auto editorGrid = std::make_shared<rt::Sprite>();
    editorGrid->setName("editorGridMc");
    layout->addChild(editorGrid);
    // Columns are the outer loop, so the cell at (x, y) is child x * 15 + y of the editor grid.
    for (int x = 0; x < WIDTH; ++x) {
        for (int y = 0; y < HEIGHT; ++y) {
            auto cell = std::make_shared<rt::Sprite>();
            cell->setName("grad_" + std::to_string(x) + "_" + std::to_string(y));
            cell->setX(CELL * x);
            cell->setY(CELL * y);
            auto marker = std::make_shared<rt::Sprite>();
            marker->setName(markerAt(x, y));
            if (glyphAt) marker->addChild(glyphAt(x, y));
            cell->addChild(marker);
            editorGrid->addChild(cell);
        }
    }
    return layout;
}

std::shared_ptr<rt::Sprite> LayoutArt::make(const std::string& symbol) {
    return fromRows(grid(symbol));
}

std::shared_ptr<rt::Sprite> LayoutArt::fromRows(const std::vector<std::string>& rows,
                                                const Legend& legend) {
    auto codeAt = [&rows](int x, int y) {
        // Rows come first, then the column. There is no bounds check, so the rows must have the
        // full size that parseGrid enforces.
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    return build(
        [&](int x, int y) {
            const auto own = legend.find(codeAt(x, y));
            return own != legend.end() ? own->second : markerOf(codeAt(x, y));
        },
        // A legend's marker is drawn as the open floor it lies on.
        [&](int x, int y) { return glyph(legend.count(codeAt(x, y)) ? '.' : codeAt(x, y)); });
}

void LayoutArt::registerSymbols() {
    for (const char* world : worlds()) {
        for (int n = 1; n <= 3; ++n) {
            const std::string symbol = std::string(world) + "Stage" + std::to_string(n);
            // The symbol name is captured by value because the factory outlives this loop. Every
            // call of it parses the grid again and builds a fresh tree.
            rt::Library::registerSymbol(symbol, [symbol] { return make(symbol); });
        }
    }
}

}  // namespace art
