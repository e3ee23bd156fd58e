#pragma once
#include <algorithm>
#include <memory>

#include "tonvex/ui/AbstractGameOver.h"

namespace tonvex {

// The end of a two-player run: both players' totals; the larger goes to the portal.
class TwoPGameOver : public AbstractGameOver {
public:
    TwoPGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int onePTotal, int twoPTotal,
                 int code, std::shared_ptr<SoundManger> soundManager);

    static void registerClass();
    int onePTotal() const { return onePTotal_; }
    int twoPTotal() const { return twoPTotal_; }

protected:
    std::string formSuffix() const override { return "TOWP"; }
    bool twoPlayers() const override { return true; }
    void findTotals() override;
    void fillTotals() override;
    int highScore() const override { return std::max(onePTotal_, twoPTotal_); }

private:
    int onePTotal_, twoPTotal_;
    std::shared_ptr<rt::TextField> scoreOne_, scoreTwo_;
};

}  // namespace tonvex
