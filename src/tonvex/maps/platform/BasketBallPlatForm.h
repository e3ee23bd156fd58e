#pragma once
#include <array>

#include "tonvex/AbstractObject.h"
#include "tonvex/CellPos.h"

namespace tonvex {

// The basketball court, anchored on the top-left cell of its 3 x 3 block, with a basket in the
// middle of each side just outside it. A bomb that comes to lie in a basket is thrown once to the
// opposite basket through its owner's MoveBombCommand. The court occupies no cell slot.
class BasketBallPlatForm : public AbstractObject {
public:
    static constexpr const char* ART = "Art_Basketball";
    static constexpr const char* SOUND = "basketOpen";

    explicit BasketBallPlatForm(const std::shared_ptr<Game>& run);
    static std::shared_ptr<BasketBallPlatForm> create(const std::shared_ptr<Game>& run, int x,
                                                      int y);

    // Baskets left, up, right, down; basket i throws to basket (i + 2) % 4.
    const std::array<CellPos, 4>& baskets() const { return baskets_; }
    void dispose() override;

private:
    void init(int x, int y);
    void basketEngine();

    std::array<CellPos, 4> baskets_{};
};

}  // namespace tonvex
