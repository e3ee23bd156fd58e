#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tonvex/gameengine/GameCartoon.h"

namespace tonvex {

// The start lights of a race: stores itself in the run's slot, cues its sounds on frames 12, 42
// and 85, and clears the slot before the end function starts play.
class GameBeginCartoon : public GameCartoon {
    struct Key {};

public:
    static constexpr double X = 300;
    static constexpr double Y = 220;

    static std::shared_ptr<GameBeginCartoon> make(const std::shared_ptr<Host>& host,
                                                  const std::string& symbolName,
                                                  std::function<void()> onEnd);
    GameBeginCartoon(Key, std::shared_ptr<Host> host, std::string symbolName,
                     std::function<void()> onEnd);

protected:
    void ended() override;
};

}  // namespace tonvex
