/*
 * Plays an end animation when the run's slot is free, and registers the class so that it can be
 * created by name. make() leaves storing the result to its caller.
 */
#include "tonvex/gameengine/GameEndCartoon.h"

#include "runtime/system/ClassRegistry.h"
#include "tonvex/gameengine/Game.h"

namespace tonvex {

GameEndCartoon::GameEndCartoon(Key, std::shared_ptr<Host> host, std::string symbolName,
                               std::function<void()> onEnd)
    : GameCartoon(std::move(host), std::move(symbolName), std::move(onEnd)) {}

std::shared_ptr<GameEndCartoon> GameEndCartoon::make(const std::shared_ptr<Host>& host,
                                                     const std::string& symbolName,
                                                     std::function<void()> onEnd) {
    auto cartoon = std::make_shared<GameEndCartoon>(Key{}, host, symbolName, std::move(onEnd));
    // Without start() there is no clip and no frame listener, so ended() is not reached and onEnd_
    // does not run.
    if (host && !host->endCartoon()) cartoon->start(0, 0);
    return cartoon;
}

void GameEndCartoon::registerClass() {
    rt::ClassRegistry::registerClass<std::shared_ptr<Game>, std::string, EndHandler>(
        GAME_END_CARTOON,
        [](const std::shared_ptr<Game>& run, const std::string& symbol, EndHandler onEnd) {
            return std::static_pointer_cast<rt::Object>(
                make(hostOf(run), symbol, std::move(onEnd)));
        });
}

void GameEndCartoon::ended() {
    finish();
    // The run still holds this animation while the handler scores the level and takes it down.
    if (onEnd_) onEnd_();
    // The slot is compared before it is cleared, so an animation the handler has put there in the
    // meantime is kept.
    clearSlot();
}

}  // namespace tonvex
