#include "tonvex/gameengine/GameEndCartoon.h"

namespace tonvex {

GameEndCartoon::GameEndCartoon(Key, std::weak_ptr<Host> host, std::string symbolName,
                               std::function<void()> onEnd)
    : GameCartoon(std::move(host), std::move(symbolName), std::move(onEnd)) {}

std::shared_ptr<GameEndCartoon> GameEndCartoon::make(const std::weak_ptr<Host>& host,
                                                     const std::string& symbolName,
                                                     std::function<void()> onEnd) {
    auto cartoon = std::make_shared<GameEndCartoon>(Key{}, host, symbolName, std::move(onEnd));
    auto run = host.lock();
    if (run && !run->endCartoon()) cartoon->start(0, 0);
    return cartoon;
}

void GameEndCartoon::ended() {
    finish();
    // The run still holds this animation while the handler scores the level and takes it down.
    if (onEnd_) onEnd_();
    clearSlot();
}

}  // namespace tonvex
