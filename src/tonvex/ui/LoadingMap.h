#pragma once
#include <memory>

#include "tonvex/ui/AbstractLinksUI.h"

namespace tonvex {

class SoundManger;

// The map-loading screen over the board while a level's layout is built: the mode's title,
// description and picture, and a bar that plays by itself with a "loadingBomb" cue on six of
// its frames.
class LoadingMap : public AbstractLinksUI {
public:
    static constexpr int CUE_FRAMES[] = {14, 28, 42, 56, 71, 79};

    LoadingMap(const Key& key, std::shared_ptr<rt::Sprite> root,
               std::shared_ptr<SoundManger> soundManager = nullptr);

    // The frame of the mode clips for a mode identifier; 0 for a mode without one.
    static int modeFrame(const std::string& mode);

    void destroy() override;

    const std::shared_ptr<rt::MovieClip>& processBarMc() const { return bar_; }

protected:
    void init() override;
    void initView() override;

private:
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::MovieClip> bar_;
};

}  // namespace tonvex
