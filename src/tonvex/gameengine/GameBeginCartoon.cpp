/*
 * Plays a start animation over the level and cues its sounds from scripts on the clip's own
 * frames. make() puts the animation in the run's slot before starting it. The base class then
 * watches the frames and calls ended() once.
 */
#include "tonvex/gameengine/GameBeginCartoon.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

GameBeginCartoon::GameBeginCartoon(Key, std::shared_ptr<Host> host, std::string symbolName,
                                   std::function<void()> onEnd)
    : GameCartoon(std::move(host), std::move(symbolName), std::move(onEnd)) {}

std::shared_ptr<GameBeginCartoon> GameBeginCartoon::make(const std::shared_ptr<Host>& host,
                                                         const std::string& symbolName,
                                                         std::function<void()> onEnd) {
    auto cartoon = std::make_shared<GameBeginCartoon>(Key{}, host, symbolName, std::move(onEnd));
    if (!host) return cartoon;
    host->endCartoon(cartoon);
    cartoon->start(X, Y);
    const struct {
        int frame;
        const char* sound;
    } cues[] = {{12, "light1"}, {42, "light1"}, {85, "light3"}};
    for (const auto& cue : cues) {
        // A shorter clip gets fewer cues: with 60 frames, the cue on 85 is skipped.
        if (cue.frame > cartoon->clip()->totalFrames()) continue;
        std::string sound = cue.sound;
        cartoon->clip()->addFrameScript(cue.frame, std::function<void()>([sound] {
                                            SoundManger::getInstance()->creatSound(sound);
                                        }));
    }
    return cartoon;
}

void GameBeginCartoon::ended() {
    finish();
    // The slot is emptied before onEnd_ runs, so an end animation made by the handler finds it
    // free and is not left inert.
    clearSlot();
    if (onEnd_) onEnd_();
}

}  // namespace tonvex
