/*
 * Shows the loading art that fits the current game mode and hangs sound cues on its progress bar.
 * init picks the art, initView sets the mode clips and adds the bar's frame scripts, and destroy
 * stops both clips before the base class releases the screen. The scripts hold weak pointers, so
 * they do nothing once their target is gone.
 */
#include "tonvex/ui/LoadingMap.h"

#include "runtime/display/MovieClip.h"
#include "tonvex/GameModel.h"
#include "tonvex/ui/SoundManger.h"

namespace tonvex {

LoadingMap::LoadingMap(const Key& key, std::shared_ptr<rt::Sprite> root,
                       std::shared_ptr<SoundManger> soundManager)
    : AbstractLinksUI(key, std::move(root)),
      soundManager_(soundManager ? std::move(soundManager) : SoundManger::getInstance()) {}

int LoadingMap::modeFrame(const std::string& mode) {
    if (mode == "arcade") return 1;
    if (mode == "kill") return 2;
    if (mode == "collect") return 3;
    if (mode == "painting") return 4;
    return 0;
}

void LoadingMap::init() {
    setMc("UI_reading");
}

void LoadingMap::initView() {
    // Frame 0 means the mode has no picture: the clips then stay on the frame they are on, while
    // "kill" sends all three to frame 2.
    const int frame = modeFrame(GameModel::gameMode());
    for (const char* name : {"modeMc", "mode_dec", "modePaint"}) {
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName(name));
        if (clip && frame > 0) clip->gotoAndStop(frame);
    }
    bar_ = std::dynamic_pointer_cast<rt::MovieClip>(_mc->getChildByName("processBarMc"));
    if (!bar_) return;
    // The cues reach the sound manager only while the screen is up.
    std::weak_ptr<SoundManger> sound = soundManager_;
    for (int frame : CUE_FRAMES) {
        bar_->addFrameScript(frame, std::function<void()>([sound] {
                                 if (auto s = sound.lock()) s->creatSound("loadingBomb");
                             }));
    }
    // A strong pointer here would let the art own a bar whose script owns the art, and neither
    // would be freed.
    std::weak_ptr<rt::MovieClip> art = _mc;
    const int last = _mc->totalFrames();
    if (last != CUE_FRAMES[0] && last != CUE_FRAMES[1] && last != CUE_FRAMES[2] &&
        last != CUE_FRAMES[3] && last != CUE_FRAMES[4] && last != CUE_FRAMES[5]) {
        bar_->addFrameScript(last, std::function<void()>([art] {
                                 if (auto a = art.lock()) a->stop();
                             }));
    }
}

// A second call returns at once. The base class comes last, so the clips are still held when they
// are stopped.
void LoadingMap::destroy() {
    if (released()) return;
    if (_mc) _mc->stop();
    if (bar_) bar_->stop();
    bar_.reset();
    AbstractLinksUI::destroy();
}

}  // namespace tonvex
