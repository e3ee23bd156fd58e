#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class Shape;
class Sprite;
}  // namespace rt

namespace art {

// The eighteen world layouts "<World>Stage<n>", each drawn as a 17 x 15 text grid in this
// folder (<World>Stage<n>.txt, carried in the program). A layout symbol is a sprite holding
// "editorGridMc" with one cell sprite "grad_<x>_<y>" per cell, whose only child is named by the
// cell's marker. One character per cell:
//
//   #  wall, random variant ("fixedProp_r")      1-5  wall of that variant ("fixedProp_<n>")
//   +  maybe a box ("unfixedProp_r")              .    open floor
//   C  "centerProp"                               H    hidden blocker ("holdProp")
//   < ^ > v  conveyor ("slidePlat_left" ...)      L    lava vent ("lavaOrgan")
//   a b  quicksand pit of colour 1 or 2 ("quickSand_1", "quickSand_2")
//
// A grid given to the tools may add a legend: lines "<code> <marker>" (anywhere in the text)
// that give a code of their own a marker of any kind, e.g. "k checkPoint_0".
class LayoutArt {
public:
    static constexpr int WIDTH = 17;
    static constexpr int HEIGHT = 15;
    static const std::array<const char*, 6>& worlds();
    // The cells every layout keeps free: the four start cells and their neighbours along the
    // wall.
    static const std::array<std::pair<int, int>, 12>& startArea();

    // The marker a grid character stands for; empty for a character that is none.
    static std::string markerOf(char code);
    // The rows of a layout's grid; throws for a missing or malformed grid.
    static std::vector<std::string> grid(const std::string& symbol);
    // A grid's own codes and their markers.
    using Legend = std::map<char, std::string>;
    // The rows of a grid text (17 x 15, one line a row); throws naming `name` when malformed.
    // Legend lines fill `legend`; without one they are malformed too. A legend code must not
    // be one of the codes above, nor be given twice.
    static std::vector<std::string> parseGrid(std::string_view text, const std::string& name,
                                              Legend* legend = nullptr);
    static std::shared_ptr<rt::Sprite> make(const std::string& symbol);
    // A layout sprite from grid rows and their legend.
    static std::shared_ptr<rt::Sprite> fromRows(const std::vector<std::string>& rows,
                                                const Legend& legend = {});

    using MarkerAt = std::function<std::string(int x, int y)>;
    using GlyphAt = std::function<std::shared_ptr<rt::Shape>(int x, int y)>;
    // A layout sprite with the given marker on every cell, and a picture under each marker
    // when `glyphAt` is given.
    static std::shared_ptr<rt::Sprite> build(const MarkerAt& markerAt, const GlyphAt& glyphAt = {});
    static void registerSymbols();

    LayoutArt() = delete;
};

}  // namespace art
