/*
 * Lets players edit the keys of fifteen slots, five for the one-player game and ten for the
 * two-player game. Opening fills empty slots from the save and builds one text field per slot;
 * events sent through ctrlField_ then switch the message clip. The slots reach GameModel and the
 * save by separate steps, so new keys can hold for this run even if writing fails. Whether Back
 * keeps or undoes the edits depends on saved_, which Save sets.
 */
#include "tonvex/ui/HowToPlay.h"

#include "runtime/display/MovieClip.h"
#include "runtime/events/MouseEvent.h"
#include "runtime/system/ClassRegistry.h"
#include "runtime/text/TextField.h"
#include "tonvex/GameModel.h"
#include "tonvex/data/GameSave.h"
#include "tonvex/data/SavedKeys.h"
#include "tonvex/ui/MyTextField.h"
#include "tonvex/ui/SoundManger.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/ui/UIManager.h"
#include "tonvex/ui/mySimpleButton.h"

namespace tonvex {

namespace {

// Names the keys a movement slot may use, by key code. A code missing from the table is not
// accepted for such a slot when the save is read.
HowToPlay::NameTable buildMove() {
    HowToPlay::NameTable t;
    // For letters and digits the key code equals the character code, so 65 becomes "A" directly.
    for (int c = 65; c <= 90; ++c) t[c] = std::string(1, static_cast<char>(c));
    for (int c = 48; c <= 57; ++c) t[c] = std::string(1, static_cast<char>(c));
    t[37] = "\u2190";
    t[38] = "\u2191";
    t[39] = "\u2192";
    t[40] = "\u2193";
    const char* punctuation[] = {";", "+", ",", "-", ".", "/"};
    // These six codes are consecutive: i = 1 gives 187, the "+" entry.
    for (int i = 0; i < 6; ++i) t[186 + i] = punctuation[i];
    t[192] = "~";
    t[219] = "[";
    t[220] = "\\";
    t[221] = "]";
    t[222] = "'";
    return t;
}

// Starts from the movement table and adds to it, so each movement key is also valid for a bomb,
// but Space, for example, only for a bomb.
HowToPlay::NameTable buildBomb() {
    HowToPlay::NameTable t = buildMove();
    t[9] = "Tab";
    t[13] = "Enter";
    t[27] = "Esc";
    t[32] = "Space";
    for (int i = 0; i <= 9; ++i) t[96 + i] = "Numpad " + std::to_string(i);
    t[106] = "Numpad *";
    t[107] = "Numpad +";
    t[109] = "Numpad -";
    t[110] = "Numpad .";
    t[111] = "Numpad /";
    // Offset by 111 because i starts at 1: F1 is 112 and F8 is 119.
    for (int i = 1; i <= 8; ++i) t[111 + i] = "F" + std::to_string(i);
    return t;
}

const HowToPlay::NameTable& tableOf(int slot) {
    return HowToPlay::isBombSlot(slot) ? HowToPlay::asciiBomb() : HowToPlay::asciiMove();
}

// The one-player game's five slots, or the two-player game's ten.
std::vector<int> groupOf(int slot) {
    // Slot 3 gives 0 to 4, slot 7 gives 5 to 14. Both players of the two-player game share a
    // group, while the one-player keys stand apart from them.
    std::vector<int> group;
    const int first = slot < 5 ? 0 : 5;
    const int last = slot < 5 ? 5 : HowToPlay::SLOTS;
    for (int s = first; s < last; ++s) group.push_back(s);
    return group;
}

}  // namespace

HowToPlay::HowToPlay(const Key& key, std::shared_ptr<rt::Sprite> root,
                     std::shared_ptr<SoundManger> soundManager)
    : AbstractUI(key, std::move(root)), soundManager_(std::move(soundManager)) {}

HowToPlay::~HowToPlay() = default;

void HowToPlay::registerClass() {
    registerScreen<HowToPlay, std::shared_ptr<SoundManger>>(UIManager::HOW_TO_PLAY);
}

// Built on the first call and kept until the program ends, so references to the table stay valid.
const HowToPlay::NameTable& HowToPlay::asciiMove() {
    static const NameTable table = buildMove();
    return table;
}

const HowToPlay::NameTable& HowToPlay::asciiBomb() {
    static const NameTable table = buildBomb();
    return table;
}

void HowToPlay::init() {
    setMc("UI_CONTROLS");
}

void HowToPlay::initView() {
    ctrlField_ = childClip(*_mc, "ctrlField");
    messenge_ = childClip(*_mc, "messenge");
    save_ = childClip(*_mc, "save");
    defaule_ = childClip(*_mc, "defaule");
    powerUps_ = childClip(*_mc, "powerUps");
    back_ = childClip(*_mc, "back");
    for (const auto& button : {save_, defaule_, powerUps_, back_}) {
        simpleButtons.push_back(mySimpleButton::make(button));
    }
    ctrlField_->stop();
    messenge_->gotoAndStop(IDLE);
}

void HowToPlay::initData() {
    // Each visit starts as unsaved, so a Save made in an earlier visit does not count.
    saved_ = false;
    // Only the first editor of a program run reads the save; later ones keep the slots.
    bool empty = false;
    // Code 0 marks an empty slot. One empty slot is enough to read the save, but only the empty
    // ones are filled from it.
    for (int key : slots_) empty = empty || key == 0;
    if (empty) {
        const auto stored = savedKeys();
        for (int s = 0; s < SLOTS; ++s) {
            auto& key = slots_[static_cast<std::size_t>(s)];
            if (key == 0) key = stored[static_cast<std::size_t>(s)];
        }
    }
    // The slots must be filled before this loop, since the fields are created from them. The glow
    // clip is found by adding "Mc" to the field's name and is null if there is no such movie clip.
    for (int s = 0; s < SLOTS; ++s) {
        const std::string name = FIELDS[static_cast<std::size_t>(s)];
        auto field = childText(*ctrlField_, name);
        auto glow =
            std::dynamic_pointer_cast<rt::MovieClip>(ctrlField_->getChildByName(name + "Mc"));
        fields_.push_back(MyTextField::make(field, glow, slots_, s, tableOf(s), groupOf(s),
                                            soundManager_, ctrlField_));
    }
}

void HowToPlay::listen(bool on) {
    using rt::MouseEvent;
    auto bind = [&](const std::shared_ptr<rt::MovieClip>& clip, const char* type, auto method) {
        AbstractUI::bind(on, clip, type, this, method);
    };
    bind(ctrlField_, UIEventConst::KEY_DOWN, &HowToPlay::onDown);
    bind(ctrlField_, UIEventConst::KEY_ERROR, &HowToPlay::onError);
    bind(ctrlField_, UIEventConst::KEY_NORMAL, &HowToPlay::onNormal);
    bind(save_, MouseEvent::MOUSE_DOWN, &HowToPlay::onSave);
    bind(defaule_, MouseEvent::MOUSE_DOWN, &HowToPlay::onDefault);
    bind(powerUps_, MouseEvent::MOUSE_DOWN, &HowToPlay::onPowerUps);
    bind(back_, MouseEvent::MOUSE_DOWN, &HowToPlay::onBack);
    for (const auto& button : {save_, defaule_, powerUps_, back_}) {
        bind(button, MouseEvent::MOUSE_OVER, &HowToPlay::onButtonOver);
    }
}

void HowToPlay::initListener() {
    listen(true);
}

// The fields are destroyed and dropped here as well, because initData() appends to fields_ and
// would otherwise add to the old ones.
void HowToPlay::delListener() {
    listen(false);
    for (const auto& field : fields_) field->destroy();
    fields_.clear();
}

// --- saving

HowToPlay::Slots HowToPlay::savedKeys() {
    return data::SavedKeys::read(data::GameSave::read("key", "controls: game save"),
                                 [](int slot, int code) { return tableOf(slot).count(code) > 0; });
}

// Each block of five runs up, left, down, right, bomb. Index 9 is thus the first player's bomb in
// the two-player game, and 10 is the second player's up.
void HowToPlay::keysIntoModel(const Slots& k) {
    GameModel::onePOneUpDate(k[0]);
    GameModel::onePOneLeftDate(k[1]);
    GameModel::onePOneDownDate(k[2]);
    GameModel::onePOneRightDate(k[3]);
    GameModel::onePOneBombDate(k[4]);
    GameModel::twoPOneUpDate(k[5]);
    GameModel::twoPOneLeftDate(k[6]);
    GameModel::twoPOneDownDate(k[7]);
    GameModel::twoPOneRightDate(k[8]);
    GameModel::twoPOneBombDate(k[9]);
    GameModel::twoPTwoUpDate(k[10]);
    GameModel::twoPTwoLeftDate(k[11]);
    GameModel::twoPTwoDownDate(k[12]);
    GameModel::twoPTwoRightDate(k[13]);
    GameModel::twoPTwoBombDate(k[14]);
}

bool HowToPlay::writeKeys() {
    return data::GameSave::write("key", nlohmann::json(slots_), "controls: keys");
}

// The model comes first, so the keys work in this run whatever the write returns. The result is
// dropped because the callers leave the screen and show no message.
void HowToPlay::saveKeys() {
    keysIntoModel(slots_);
    writeKeys();
}

// --- messages

void HowToPlay::showMessage(int frame) {
    if (messenge_) messenge_->gotoAndStop(frame);
}

void HowToPlay::onDown(rt::Event&) {
    showMessage(WAITING);
}

void HowToPlay::onError(rt::Event&) {
    showMessage(REFUSED);
}

void HowToPlay::onNormal(rt::Event&) {
    showMessage(IDLE);
}

// --- buttons

void HowToPlay::onButtonOver(rt::Event&) {
    soundManager_->menuTouch();
}

void HowToPlay::onSave(rt::Event&) {
    // Set before the write and kept even if it fails, so Back will then try to write again.
    saved_ = true;
    keysIntoModel(slots_);
    // "Saved" only when the write went through (or is pending); the keys hold for this run
    // either way.
    showMessage(writeKeys() ? SAVED : IDLE);
    soundManager_->menuPress();
}

// Changes the slots and the fields but neither the model nor the save. With no Save in this visit,
// Back still undoes it.
void HowToPlay::onDefault(rt::Event&) {
    slots_ = data::SavedKeys::DEFAULTS;
    for (const auto& field : fields_) field->setDefault();
    showMessage(IDLE);
    soundManager_->menuPress();
}

// Going on to this screen stores the keys even when Save was not pressed.
void HowToPlay::onPowerUps(rt::Event&) {
    saveKeys();
    _root->dispatchEvent(UIEventConst::POWER_UPS);
    soundManager_->menuPress();
    destroy();
}

void HowToPlay::onBack(rt::Event&) {
    // One Save covers the rest of the visit: after Save, a further edit and Back, that edit is
    // stored too.
    if (saved_) {
        saveKeys();
    } else {
        // Without a save this visit is undone: the keys of the opening hold again.
        for (const auto& field : fields_) field->Keydefault();
        keysIntoModel(slots_);
    }
    _root->dispatchEvent(UIEventConst::CHANGE_BACK);
    soundManager_->menuPress();
    destroy();
}

}  // namespace tonvex
