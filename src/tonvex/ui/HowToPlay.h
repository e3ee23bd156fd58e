#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tonvex/ui/AbstractUI.h"
#include "tonvex/ui/IControlsScreen.h"

namespace rt {
class Event;
}

namespace tonvex {

class MyTextField;
class SoundManger;

// The controls screen: the fifteen key slots (up, left, down, right, bomb for the one-player
// game, for player 1 and for player 2 of the two-player game) shown by name, each changed by a
// click on its field and a key. A key is held by one slot of a game at most; the one-player
// and the two-player game are apart. The slots live for the program run: the first editor fills
// them from the save (or the defaults), later ones keep them.
class HowToPlay : public AbstractUI, public IControlsScreen {
public:
    static constexpr int SLOTS = 15;
    using Slots = std::array<int, SLOTS>;
    using NameTable = std::map<int, std::string>;
    // The fields of the art in slot order; each glows through the clip of its name + "Mc".
    static constexpr std::array<const char*, SLOTS> FIELDS = {
        "onePOneUp", "onePOneLeft", "onePOneDown", "onePOneRight", "onePOneBomb",
        "twoPOneUp", "twoPOneLeft", "twoPOneDown", "twoPOneRight", "twoPOneBomb",
        "twoPTwoUp", "twoPTwoLeft", "twoPTwoDown", "twoPTwoRight", "twoPTwoBomb"};
    // Frames of "messenge".
    enum Message { IDLE = 1, WAITING, REFUSED, SAVED };

    HowToPlay(const Key& key, std::shared_ptr<rt::Sprite> root,
              std::shared_ptr<SoundManger> soundManager);
    ~HowToPlay() override;

    static void registerClass();

    // The name tables: the move table (letters, digits, arrows, punctuation) and the bomb
    // table (those and Tab, Enter, Esc, Space, the keypad, F1 to F8).
    static const NameTable& asciiMove();
    static const NameTable& asciiBomb();
    static bool isBombSlot(int slot) { return slot % 5 == 4; }
    // The program run's slots (0: not filled yet). forgetSlots is a new program run's state.
    static const Slots& slots() { return slots_; }
    static void forgetSlots() { slots_ = {}; }

    // The slots into the settings model and the game's save object.
    void saveKeys() override;
    // The key codes of the game's save object, or the defaults for what is missing or damaged.
    static Slots savedKeys();
    // Fifteen key codes, in slot order, into the settings model's key fields.
    static void keysIntoModel(const Slots& keys);
    bool saved() const { return saved_; }
    const std::shared_ptr<rt::MovieClip>& message() const { return messenge_; }

protected:
    void init() override;
    void initView() override;
    void initListener() override;
    void initData() override;
    void delListener() override;

private:
    // Writes the list under "key"; false (logged) when the save could not be written.
    bool writeKeys();
    void listen(bool on);
    void onDown(rt::Event& event);
    void onError(rt::Event& event);
    void onNormal(rt::Event& event);
    void onSave(rt::Event& event);
    void onDefault(rt::Event& event);
    void onPowerUps(rt::Event& event);
    void onBack(rt::Event& event);
    void onButtonOver(rt::Event& event);
    void showMessage(int frame);

    static inline Slots slots_{};

    std::shared_ptr<SoundManger> soundManager_;
    std::shared_ptr<rt::MovieClip> ctrlField_, messenge_, save_, defaule_, powerUps_, back_;
    std::vector<std::shared_ptr<MyTextField>> fields_;
    bool saved_ = false;
};

}  // namespace tonvex
