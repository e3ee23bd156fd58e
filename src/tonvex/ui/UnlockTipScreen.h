#pragma once
#include <memory>
#include <vector>

#include "runtime/system/Object.h"
#include "tonvex/ui/UnlockClothData.h"

namespace rt {
class Event;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt

namespace tonvex {

class ClothesPanel;
class PersonPlayer;
class SoundManger;
class UnlockAnimaPanel;

// The clothes-unlock tip screen over a level result screen: an opening
// animation that stops on its last frame and starts the selected player's
// unlock animation, one tab per player, the selected player's run total and a
// clothes panel dressing the robot on the stand. Only the ok button closes it
// (destory), storing the shown cloth into the settings model.
//
// When the result screen goes first, dropWithParent() releases it with the
// result art and stores nothing. Either release takes the last-frame action and
// every listener off.
class UnlockTipScreen : public rt::Object {
    struct Key {};

public:
    static constexpr double PANEL_X = 180;
    static constexpr double PANEL_Y = 220;
    static constexpr double SINGLE_TAB_SHIFT = 84;

    static std::shared_ptr<UnlockTipScreen> make(
        std::shared_ptr<rt::Sprite> parent, std::vector<std::shared_ptr<PersonPlayer>> players,
        UnlockClothData data, bool onePlayer, bool onPlayer1 = true,
        std::shared_ptr<SoundManger> soundManager = nullptr);
    UnlockTipScreen(Key, std::shared_ptr<rt::Sprite> parent,
                    std::vector<std::shared_ptr<PersonPlayer>> players, UnlockClothData data,
                    bool onePlayer, std::shared_ptr<SoundManger> soundManager);
    ~UnlockTipScreen() override;

    // Closes the tip screen: the ok button's action.
    void destory();
    // Releases without storing a cloth, when the parent art goes first.
    void dropWithParent();

    bool released() const { return released_; }
    // 1 or 2.
    int selected() const { return selected_; }
    const UnlockClothData& data() const { return data_; }
    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<ClothesPanel>& clothesPanel() const { return clothesPanel_; }
    const std::shared_ptr<UnlockAnimaPanel>& animaPanel() const { return animaPanel_; }
    const std::shared_ptr<rt::TextField>& scoreText() const { return scoreText_; }
    std::shared_ptr<rt::MovieClip> tab(int player) const { return player == 2 ? tab2_ : tab1_; }

private:
    void open(bool onPlayer1);
    void onLastFrame();
    void onOk(rt::Event& event);
    void onOkOver(rt::Event& event);
    void onTabOver(rt::Event& event);
    void onTabOut(rt::Event& event);
    void onTabClick(rt::Event& event);
    void selectRobotBtn(int player);
    void showTotal(int player);
    void storeCloth();
    void release();
    int playerOf(const rt::Event& event) const;

    std::shared_ptr<rt::Sprite> parent_;
    std::vector<std::shared_ptr<PersonPlayer>> players_;
    UnlockClothData data_;
    bool onePlayer_;
    int selected_ = 0;
    bool released_ = false;
    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::MovieClip> art_, tab1_, tab2_, robotStage_, robotMc_, okBt_;
    std::shared_ptr<rt::Sprite> container_;
    std::shared_ptr<rt::TextField> scoreText_;
    std::shared_ptr<ClothesPanel> clothesPanel_;
    std::shared_ptr<UnlockAnimaPanel> animaPanel_;
};

}  // namespace tonvex
