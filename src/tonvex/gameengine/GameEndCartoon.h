#pragma once
#include <functional>
#include <memory>
#include <string>

#include "tonvex/gameengine/GameCartoon.h"

namespace tonvex {

// Ends a level (won, lost or time up): the end handler runs before the run's slot is cleared.
// While another animation runs, a new one stays inert: no clip, no handler.
class GameEndCartoon : public GameCartoon {
    struct Key {};

public:
    // The caller stores the result in the run's slot.
    static std::shared_ptr<GameEndCartoon> make(const std::shared_ptr<Host>& host,
                                                const std::string& symbolName,
                                                std::function<void()> onEnd);
    // Registers the class under the run's end-animation name.
    static void registerClass();
    GameEndCartoon(Key, std::shared_ptr<Host> host, std::string symbolName,
                   std::function<void()> onEnd);

protected:
    void ended() override;
};

}  // namespace tonvex
