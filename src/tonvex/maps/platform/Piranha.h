#pragma once
#include <array>

#include "tonvex/AbstractObject.h"
#include "tonvex/CellPos.h"

namespace rt {
class MovieClip;
}

namespace tonvex {

// The biting plant of the mysterious garden, anchored on the top-left cell of its 3 x 3 block.
// Every 600 frames its four flowers open and bite the cells in the middle of the block's sides,
// just outside it: they are struck on the left flower's frames 12 to 21.
class Piranha : public AbstractObject {
public:
    static constexpr const char* ART = "Art_Piranha";
    static constexpr const char* SOUND = "piranhaOpen";
    static constexpr int BITE_DELAY = 600;
    static constexpr int FIRST_BITE_FRAME = 12;
    static constexpr int LAST_BITE_FRAME = 21;
    static constexpr int SOUND_FRAME = 13;
    // Flower clip names, in the order left, up, right, down of their cells.
    static constexpr std::array<const char*, 4> FLOWERS{"leftMc", "upMc", "rightMc", "downMc"};

    explicit Piranha(const std::shared_ptr<Game>& run);
    static std::shared_ptr<Piranha> create(const std::shared_ptr<Game>& run, int x, int y);

    // Bitten cells: left, up, right, down.
    const std::array<CellPos, 4>& flowerCells() const { return cells_; }
    int count() const { return count_; }
    // The left flower, which times the bite; null when the art lacks it.
    std::shared_ptr<rt::MovieClip> leftFlower() const { return flowers_[0]; }
    void dispose() override;

private:
    void init(int x, int y);
    void setFlowers(int frame);
    void piranhaEngine();

    std::array<CellPos, 4> cells_{};
    std::array<std::shared_ptr<rt::MovieClip>, 4> flowers_{};
    int count_ = 0;
};

}  // namespace tonvex
