#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "tonvex/ui/AbstractUI.h"

namespace rt {
class Event;
}

namespace tonvex {

class SoundManger;

// The game-settings screen: mode, players, computer players, levels, world and difficulty,
// each written into the settings model when clicked. It keeps the computer players within
// the limits that the player count and the mode allow: one player always has one to three,
// two players in arcade one or two, two players in the other modes none to two.
class GameSettings : public AbstractUI {
public:
    GameSettings(const Key& key, std::shared_ptr<rt::Sprite> root,
                 std::shared_ptr<SoundManger> soundManager);

    static void registerClass();

    // The groups in the art's order (players 1, 2; enemies 1, 2, 3, 0; levels 5, 10, 15, 20;
    // worlds random, Restaurant ... Egypt; difficulty easy, normal, hard).
    enum Group { PLAYERS, ENEMIES, LEVELS, WORLDS, DIFFICULTY, GROUPS };
    static constexpr std::array<const char*, 4> MODES = {"arcade", "kill", "collect", "painting"};
    static constexpr std::array<int, 4> ENEMIES_VALUES = {1, 2, 3, 0};
    static constexpr std::array<int, 4> LEVEL_VALUES = {5, 10, 15, 20};
    static constexpr std::array<const char*, 7> WORLD_VALUES = {
        "random", "Restaurant", "Basketball", "Wedding", "Mysterious", "Cavern", "Egypt"};
    static constexpr std::array<const char*, 3> DIFFICULTIES = {"easy", "normal", "hard"};
    // The frame of "choose" that shows a world.
    static int chooseFrame(const std::string& world);

    bool worldListOpen() const;
    // Also puts back the group wrappers; idempotent like the template's.
    void destroy() override;

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    void listen(bool on);
    void onModeOver(rt::Event& event);
    void onModeOut(rt::Event& event);
    void onModeDown(rt::Event& event);
    void onGroupDown(rt::Event& event);
    void onOpenList(rt::Event& event);
    void onListFocusOut(rt::Event& event);
    void onRootPress(rt::Event& event);
    void onConfirm(rt::Event& event);
    void onBack(rt::Event& event);
    void onButtonOver(rt::Event& event);

    void showMode(int chosen);
    // Enables the rival counts that the player count and the mode allow.
    void limitEnemies();
    // limitEnemies, and moves a chosen count that it disabled to the nearest allowed one.
    void keepEnemiesAllowed();
    void choose(Group group, int index);
    void setEnabled(Group group, int index, bool on);
    bool isEnabled(Group group, int index) const;
    void pressEnemies(int index);
    void openList();
    void closeList();
    void leave(const char* flowEvent);

    std::shared_ptr<SoundManger> soundManager_;
    std::array<std::shared_ptr<rt::MovieClip>, 4> modes_;
    std::array<std::vector<std::shared_ptr<mySimpleButton>>, GROUPS> groups_;
    std::shared_ptr<rt::MovieClip> mapMenu_, choose_, showMenu_, confirm_, back_;
    std::shared_ptr<mySimpleButton> mapMenuButton_;
};

}  // namespace tonvex
