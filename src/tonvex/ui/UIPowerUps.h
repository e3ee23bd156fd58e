#pragma once
#include <memory>

#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
}

namespace tonvex {

class SoundManger;

// The power-ups help page, between the controls screen and the main menu.
class UIPowerUps : public AbstractUI {
public:
    UIPowerUps(const Key& key, std::shared_ptr<rt::Sprite> root,
               std::shared_ptr<SoundManger> soundManager);

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void delListener() override;

private:
    // Adds (on) or removes the buttons' listeners.
    void listen(bool on);
    void onBack(rt::Event& event);
    void onControls(rt::Event& event);

    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::MovieClip> back_, controls_;
};

}  // namespace tonvex
