#pragma once

namespace rt {
class Graphics;
}

namespace art {

// The garden's biting plant. Its bed covers a 3 x 3 block of cells (0..90 from the anchor
// cell's top-left): a stone planter with broad leaves and a swollen bulb. Each of its four
// flowers is drawn pointing along +x from the middle of the bed's side (the clip turns them):
// a snapping head on a stalk that rests at the bed's edge, rears back (2..11), lunges into the
// next cell and chomps (12..21, the frames that strike it) and draws back (22..FRAMES).
class PlantPainter {
public:
    static constexpr double BED = 90;
    static constexpr int FRAMES = 30;
    static constexpr int BITE_FIRST = 12, BITE_LAST = 21;

    static void paintBed(rt::Graphics& g);
    static void paintFlower(rt::Graphics& g, int frame);
};

}  // namespace art
