#pragma once
#include <array>
#include <memory>

#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
}

namespace tonvex {

class ClothesPanel;
class SoundManger;

// The character-select screen: one or two players each take one of the six robots and one of
// its unlocked clothes; start writes the choices and the computer players' robots into the
// settings model, stores the boy-or-girl flag and hands over to the screen manager.
class CharacterSelect : public AbstractUI {
public:
    // The set-avatar screen, made by name with (UI container, robot, cloth, sound manager); the
    // object implements framework::IDestroyable and sends "CLOSE_SET_AVATAR_SCREEN" on the UI
    // container when it wants to close.
    static constexpr const char* SET_AVATAR = "korvan.tonvex4.ui.avatar.SetAvatar";

    CharacterSelect(const Key& key, std::shared_ptr<rt::Sprite> root,
                    std::shared_ptr<SoundManger> soundManager);
    ~CharacterSelect() override;

    static void registerClass();

    // Icon frames and stand frames.
    enum IconFrame { ICON_NORMAL = 1, ICON_OVER, ICON_ONE, ICON_TWO };
    enum StandFrame { STAND_NORMAL = 1, STAND_OVER, STAND_EDITED };

    int robot1() const { return robots_[0]; }
    int robot2() const { return robots_[1]; }
    bool editingPlayerOne() const { return editing_ == 0; }
    // The cloth that player 1's and player 2's stand shows.
    int robot1ClothId() const { return clothOn(0); }
    int robot2ClothId() const { return clothOn(1); }
    const std::shared_ptr<ClothesPanel>& clothesPanel() const { return panel_; }
    const std::shared_ptr<rt::Object>& setAvatarScreen() const { return setAvatar_; }

    void destroy() override;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    void listen(bool on);
    void selectRobotIcon(int robot, int player);
    void setCurStage(int player);
    void rebuildPanel(int player);
    int clothOn(int player) const;
    std::shared_ptr<rt::MovieClip> robotMcOf(int player) const;
    void onIconOver(rt::Event& event);
    void onIconOut(rt::Event& event);
    void onIconClick(rt::Event& event);
    void onStandOver(rt::Event& event);
    void onStandOut(rt::Event& event);
    void onStandClick(rt::Event& event);
    void onButtonOver(rt::Event& event);
    void startFunc(rt::Event& event);
    void onBack(rt::Event& event);
    void initSetAvatarScreen(rt::Event& event);
    void delSetAvatarScreen(rt::Event& event);
    void closeSetAvatar();
    int iconIndex(const rt::EventDispatcher* target) const;
    std::shared_ptr<rt::MovieClip> child(const char* name) const;

    std::shared_ptr<SoundManger> soundManager_;
    std::array<int, 2> robots_{-1, -1};
    int editing_ = 0;
    std::array<std::shared_ptr<rt::MovieClip>, 6> icons_;
    std::array<std::shared_ptr<rt::MovieClip>, 2> stands_;
    std::shared_ptr<rt::DisplayObject> tagP2_;
    std::shared_ptr<rt::MovieClip> startBtn_, backBtn_, setAvatarBt_;
    std::shared_ptr<ClothesPanel> panel_;
    std::shared_ptr<rt::Object> setAvatar_;
};

}  // namespace tonvex
