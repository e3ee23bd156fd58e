#pragma once
#include <array>
#include <memory>

#include "tonvex/ui/AbstractScore.h"

namespace tonvex {

// The level result screen of a two-player run (every score code): both players'
// mode, time, difficulty and level points and run totals.
class TwoPScore : public AbstractScore {
public:
    using AbstractScore::AbstractScore;

    // Registers the class under the screen manager's name for it.
    static void registerClass();

    int total() const override { return onePTotal(); }
    int onePTotal() const override { return shownNumber(texts_[0][4]); }
    int twoPTotal() const override { return shownNumber(texts_[1][4]); }

protected:
    std::string artName() const override { return "UI_LEVEL_COMPLETED_TWOP"; }
    bool twoPlayers() const override { return true; }
    void findPointTexts() override;
    void fillPoints() override;

private:
    // Per player: kill, time, difficulty, level, total.
    std::array<std::array<std::shared_ptr<rt::TextField>, 5>, 2> texts_;
};

}  // namespace tonvex
