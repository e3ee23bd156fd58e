#pragma once
#include <memory>

#include "tonvex/ui/AbstractScore.h"

namespace tonvex {

// The level result screen of a one-player run: player 1's mode, time,
// difficulty and level points and the run total.
class OnePScore : public AbstractScore {
public:
    using AbstractScore::AbstractScore;

    // Registers the class under the screen manager's name for it.
    static void registerClass();

    // The shown texts as integers.
    int total() const override { return shownNumber(total_); }
    int onePTotal() const override { return total(); }
    int twoPTotal() const override { return 0; }

protected:
    std::string artName() const override { return "UI_LEVEL_COMPLETED_ONEP"; }
    bool twoPlayers() const override { return false; }
    void findPointTexts() override;
    void fillPoints() override;

private:
    std::shared_ptr<rt::TextField> kill_, time_, difficulity_, levelScore_, total_;
};

}  // namespace tonvex
