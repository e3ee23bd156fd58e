#pragma once

namespace rt {
class Graphics;
}

namespace art {

// The basketball court's centrepiece: a padded podium over the 3 x 3 block (0..90 from the
// anchor cell's top-left) with the club's ball emblem, and a basket in the middle of each
// side, just outside the block: a backboard on the podium's edge and a rim with its net over
// the side cell, on an orange key so the four throwing cells stand out.
class CourtPainter {
public:
    static constexpr double BLOCK = 90;

    static void paintPodium(rt::Graphics& g);
    // The basket of the right side, over the cell (90..120, 30..60); the clip turns it about
    // the block's middle for the other three sides.
    static void paintBasket(rt::Graphics& g);
};

}  // namespace art
