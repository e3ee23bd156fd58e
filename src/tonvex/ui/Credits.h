#pragma once
#include <memory>

#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
}

namespace tonvex {

class SoundManger;

// The credits screen, drawn for the boy-or-girl flag: "UI_CREDITS" + "boy" or "girl".
class Credits : public AbstractUI {
public:
    Credits(const Key& key, std::shared_ptr<rt::Sprite> root,
            std::shared_ptr<SoundManger> soundManager);

    // A screen reference that nothing sets.
    std::shared_ptr<AbstractUI> previousUI() const { return nullptr; }

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void delListener() override;

private:
    // Adds (on) or removes the buttons' listeners.
    void listen(bool on);
    void onBack(rt::Event& event);
    void onOver(rt::Event& event);

    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::MovieClip> back_;
};

}  // namespace tonvex
