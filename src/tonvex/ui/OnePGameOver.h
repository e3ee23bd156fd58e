/*
 * Adapts the shared game-over screen to one player by answering the base class's hooks. The total
 * is fixed at construction and serves both as the shown score and as the high score, so the two
 * cannot differ.
 */
#pragma once
#include <memory>

#include "tonvex/ui/AbstractGameOver.h"

namespace tonvex {

// The end of a one-player run: player 1's total.
class OnePGameOver : public AbstractGameOver {
public:
    OnePGameOver(const Key& key, std::shared_ptr<rt::Sprite> root, int total, int code,
                 std::shared_ptr<SoundManger> soundManager);

    static void registerClass();
    int total() const { return total_; }

protected:
    std::string formSuffix() const override { return "ONEP"; }
    bool twoPlayers() const override { return false; }
    void findTotals() override;
    void fillTotals() override;
    int highScore() const override { return total_; }

private:
    int total_;
    std::shared_ptr<rt::TextField> score_;
};

}  // namespace tonvex
