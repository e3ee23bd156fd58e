#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/ScreenFixture.h"
#include "runtime/net/MemorySaveStore.h"
#include "runtime/net/SharedObject.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/TonvexConst.h"
#include "tonvex/ui/HowToPlay.h"
#include "tonvex/ui/UIEventConst.h"

namespace {

using tonvex::AbstractUI;
using tonvex::GameModel;
using tonvex::HowToPlay;
using tonvex::UIEventConst;

const std::vector<std::string> kDefaultNames = {"↑", "←",     "↓", "→", "Space", "W", "A",    "S",
                                                "D", "Space", "↑", "←", "↓",     "→", "Enter"};

class KeyEditor : public ScreenFixture {
protected:
    std::shared_ptr<HowToPlay> open() {
        editor = AbstractUI::make<HowToPlay>(container, sound);
        return editor;
    }
    std::shared_ptr<rt::TextField> field(int slot) {
        auto fields = clip(*editor, "ctrlField");
        return std::dynamic_pointer_cast<rt::TextField>(
            fields->getChildByName(HowToPlay::FIELDS[static_cast<std::size_t>(slot)]));
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (int s = 0; s < HowToPlay::SLOTS; ++s) out.push_back(field(s)->text());
        return out;
    }
    int message() { return editor->message()->currentFrame(); }
    // A click on the slot's field, then the key, then the focus elsewhere.
    void bind(int slot, int key) {
        auto f = field(slot);
        f->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, true));
        runtime().focus(f.get());
        runtime().keyDown(key);
    }
    void leave() { runtime().focus(nullptr); }
    nlohmann::json stored() {
        auto so = rt::SharedObject::getLocal(tonvex::TonvexConst::GAME_NAME);
        return so && so->data().contains("key") ? so->data()["key"] : nlohmann::json();
    }
    static std::vector<int> slots() {
        return {HowToPlay::slots().begin(), HowToPlay::slots().end()};
    }
    std::shared_ptr<HowToPlay> editor;
};

TEST_F(KeyEditor, TablesNameTheKeysTheSlotsTake) {
    const auto& move = HowToPlay::asciiMove();
    const auto& bomb = HowToPlay::asciiBomb();
    EXPECT_EQ(move.size(), 51u);
    EXPECT_EQ(bomb.size(), 78u);
    const std::pair<int, const char*> named[] = {{65, "A"},  {90, "Z"},   {48, "0"},  {57, "9"},
                                                 {37, "←"},  {38, "↑"},   {39, "→"},  {40, "↓"},
                                                 {186, ";"}, {187, "+"},  {191, "/"}, {192, "~"},
                                                 {219, "["}, {220, "\\"}, {222, "'"}};
    for (auto [code, name] : named) {
        EXPECT_EQ(move.at(code), name) << code;
        EXPECT_EQ(bomb.at(code), name) << code;
    }
    const std::pair<int, const char*> bombOnly[] = {
        {9, "Tab"},        {13, "Enter"},     {27, "Esc"},       {32, "Space"}, {96, "Numpad 0"},
        {105, "Numpad 9"}, {106, "Numpad *"}, {111, "Numpad /"}, {112, "F1"},   {119, "F8"}};
    for (auto [code, name] : bombOnly) {
        EXPECT_EQ(bomb.at(code), name) << code;
        EXPECT_FALSE(move.count(code)) << code;
    }
    for (int code : {16, 17, 18, 108, 120}) EXPECT_FALSE(bomb.count(code)) << code;
}

TEST_F(KeyEditor, FirstVisitShowsTheDefaults) {
    open();
    EXPECT_EQ(names(), kDefaultNames);
    EXPECT_EQ(message(), HowToPlay::IDLE);
}

// Refused: a key another slot of the same game holds, one without a name in the slot's table,
// and the modifier keys and F9 everywhere.
TEST_F(KeyEditor, KeysAreTakenOrRefused) {
    struct Case {
        int slot, key;
        bool taken;
        const char* shown;
    };
    const Case cases[] = {
        {9, 13, false, "Space"},  // player 2 of the two-player game has Enter
        {4, 13, true, "Enter"},   // the one-player game is apart
        {0, 32, false, "↑"},      // no direction takes Space, Tab, Esc, the keypad or F keys
        {0, 9, false, "↑"},          {1, 27, false, "←"},     {2, 96, false, "↓"},
        {3, 112, false, "→"},        {9, 9, true, "Tab"},     {14, 119, true, "F8"},
        {14, 107, true, "Numpad +"}, {6, 87, false, "A"},  // W is player 1's up
        {6, 38, false, "A"},                               // the arrows belong to player 2
        {5, 87, true, "W"},                                // a slot's own key again: no error
        {0, 16, false, "↑"},         {4, 17, false, "Enter"}, {9, 18, false, "Tab"},
        {12, 120, false, "↓"},       {0, 81, true, "Q"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " " + std::to_string(c.key));
        const int before = HowToPlay::slots()[static_cast<std::size_t>(c.slot)];
        bind(c.slot, c.key);
        EXPECT_EQ(message(), c.taken ? HowToPlay::WAITING : HowToPlay::REFUSED);
        EXPECT_EQ(HowToPlay::slots()[static_cast<std::size_t>(c.slot)], c.taken ? c.key : before);
        leave();
        EXPECT_EQ(message(), HowToPlay::IDLE);
        EXPECT_EQ(field(c.slot)->text(), c.shown);
    }
    // A press and no key: the field shows its key again.
    field(7)->dispatchEvent(std::make_shared<rt::MouseEvent>(rt::MouseEvent::MOUSE_DOWN, true));
    runtime().focus(field(7).get());
    EXPECT_EQ(field(7)->text(), "");
    leave();
    EXPECT_EQ(field(7)->text(), "S");
}

TEST_F(KeyEditor, SavedKeysComeBackInTheNextProgramRun) {
    open();
    bind(0, 87);
    leave();
    press(clip(*editor, "save"));
    EXPECT_EQ(message(), HowToPlay::SAVED);
    EXPECT_EQ(GameModel::onePOneUpDate(), 87);
    EXPECT_EQ(stored(),
              nlohmann::json({87, 37, 40, 39, 32, 87, 65, 83, 68, 32, 38, 37, 40, 39, 13}));
    editor->destroy();

    // A second visit in the same run keeps the slots, whatever the save holds.
    rt::SharedObject::getLocal(tonvex::TonvexConst::GAME_NAME)->data()["key"] =
        nlohmann::json({81, 37, 40, 39, 32});
    open();
    EXPECT_EQ(field(0)->text(), "W");
    editor->destroy();

    // A new run reads the save; a damaged entry takes its slot's default.
    rt::SharedObject::forgetAll();
    runtime().saves().entries().clear();
    {
        auto so = rt::SharedObject::getLocal(tonvex::TonvexConst::GAME_NAME);
        so->data()["key"] = nlohmann::json({81, "x", 40, 39, 120, 87, 65, 83, 68, 32, 38});
        so->data()["sex"] = "girl";
        so->flush();
    }
    rt::SharedObject::forgetAll();
    HowToPlay::forgetSlots();
    open();
    auto expected = kDefaultNames;
    expected[0] = "Q";
    EXPECT_EQ(names(), expected);
    // Saving the keys keeps the flag beside them.
    press(clip(*editor, "save"));
    EXPECT_EQ(rt::SharedObject::getLocal(tonvex::TonvexConst::GAME_NAME)->data()["sex"], "girl");
}

// "Keys saved" only when the write went through; the keys hold for the run either way.
TEST_F(KeyEditor, ARefusedWriteIsNotReportedAsSaved) {
    open();
    bind(4, 13);
    leave();
    runtime().saves().setFull(true);
    runtime().clearLog();
    press(clip(*editor, "save"));
    EXPECT_EQ(message(), HowToPlay::IDLE);
    EXPECT_TRUE(runtime().logContains("keys not saved"));
    EXPECT_EQ(GameModel::onePOneBombDate(), 13);
    EXPECT_TRUE(runtime().saves().entries().empty());  // nothing reached the store
    runtime().saves().setFull(false);
    runtime().saves().setPendingWrites(true);
    press(clip(*editor, "save"));
    EXPECT_EQ(message(), HowToPlay::SAVED);
}

TEST_F(KeyEditor, BackUndoesAVisitWithoutSave) {
    hear({UIEventConst::CHANGE_BACK, UIEventConst::POWER_UPS});
    GameModel::onePOneUpDate(0);
    open();
    bind(0, 81);
    leave();
    press(clip(*editor, "defaule"));
    EXPECT_EQ(field(0)->text(), "↑");
    bind(0, 69);
    leave();
    press(clip(*editor, "back"));
    EXPECT_EQ(slots()[0], 38);  // the opening's key, not the last one nor the default
    EXPECT_EQ(GameModel::onePOneUpDate(), 38);
    EXPECT_TRUE(stored().is_null());
    EXPECT_EQ(heard, (std::vector<std::string>{UIEventConst::CHANGE_BACK}));

    // After a save, later changes are written by back too.
    open();
    press(clip(*editor, "save"));
    bind(0, 69);
    leave();
    press(clip(*editor, "back"));
    EXPECT_EQ(stored()[0], 69);
    EXPECT_EQ(GameModel::onePOneUpDate(), 69);

    // The power-ups button saves without a save press.
    open();
    bind(1, 70);
    leave();
    press(clip(*editor, "powerUps"));
    EXPECT_EQ(stored()[1], 70);
    EXPECT_EQ(heard.back(), UIEventConst::POWER_UPS);
    EXPECT_EQ(container->numChildren(), 0);
}

}  // namespace
