#pragma once
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace headless {

// A 700 x 510 picture with one of each kind of drawing the runtime offers, at fixed places, for
// render checks and the render tool:
//   floor 0xF3E3C3 over the whole area;
//   (20, 20, 120, 80) rounded tile, linear gradient red to blue, 2 px outline 0x2B1D12;
//   ball of radius 40 at (220, 60), radial gradient white centre to 0x1A1A1A;
//   `caption` at (300, 30): bold "_sans" 22 px 0x1B3A6B, auto-sized, "Keys ↑←↓→";
//   (20, 150, 60, 60) white square in a sprite tinted wholly 0x35DE28;
//   (140, 150, 60, 60) square 0x332D2D with a 0xFF9900 glow (blur 10, strength 2);
//   (260, 140, 80, 80) black square at alpha 0.5;
//   circle 0xA506F0 of radius 50 at (430, 200), clipped to its top half;
//   (520, 150, 40, 40) bitmap of 4 x 4 pixels scaled 10x, unsmoothed: 0x09CEFF with its
//   top-left 2 x 2 pixels 0xFE45A0.
class TestScene {
public:
    TestScene();
    const std::shared_ptr<rt::Sprite>& root() const { return root_; }
    const std::shared_ptr<rt::TextField>& caption() const { return caption_; }

private:
    std::shared_ptr<rt::Sprite> root_;
    std::shared_ptr<rt::TextField> caption_;
};

}  // namespace headless
