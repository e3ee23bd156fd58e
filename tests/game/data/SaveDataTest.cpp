/*
 * Checks what the saved game record gives back after a restart: which clothes are unlocked, and
 * which key codes are used. The SaveData tests drive the single Cookie instance against the shared
 * object stored under Cookie::NAME, reading and writing its JSON directly where a damaged record
 * is needed. A new process is imitated by forgetting the live shared objects and running init()
 * again. The key test needs no fixture, because SavedKeys::read takes the JSON and the check for
 * usable codes as arguments.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/net/SharedObject.h"
#include "support/HeadlessFixture.h"
#include "tonvex/data/Cookie.h"
#include "tonvex/data/SavedKeys.h"

namespace {

using tonvex::data::Cookie;
using tonvex::data::SavedKeys;

class SaveData : public HeadlessFixture {
protected:
    // The reference leads into the live shared object, so a change made through it is seen by the
    // next init() without passing through Cookie.
    nlohmann::json& record() { return rt::SharedObject::getLocal(Cookie::NAME, "/")->data(); }
    // Forgetting must come before init(), or Cookie would pick up the live object again, and
    // unlocks that were never flushed would seem to survive.
    void restart() {
        rt::SharedObject::forgetAll();
        Cookie::instance().init();
    }
};

TEST_F(SaveData, UnlocksSurviveARestartAndOnlyAfterFlush) {
    Cookie& cookie = Cookie::instance();
    cookie.init();
    EXPECT_FALSE(cookie.isAvatarEnable(2, 3));
    cookie.unlockAvatar(2, 3);
    EXPECT_TRUE(cookie.isAvatarEnable(2, 3));
    restart();
    EXPECT_FALSE(cookie.isAvatarEnable(2, 3));  // never written
    cookie.unlockAvatar(2, 3);
    cookie.flush();
    restart();
    EXPECT_TRUE(cookie.isAvatarEnable(2, 3));
    // With the two numbers swapped the answer is still locked, so robot and clothes numbers are
    // not mixed up in the record.
    EXPECT_FALSE(cookie.isAvatarEnable(3, 2));
}

TEST_F(SaveData, AllUnlockedNeedsEveryOneOfTheThirtySix) {
    Cookie& cookie = Cookie::instance();
    cookie.init();
    for (int r = 0; r < 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            // Robots count from 0 and clothes from 1. Leaving out only robot 5 with clothes 6
            // unlocks 35 of the 36 pairs.
            if (r != 5 || c != 6) cookie.unlockAvatar(r, c);
        }
    }
    EXPECT_FALSE(cookie.checkAllUnlocked());
    cookie.unlockAvatar(5, 6);
    EXPECT_TRUE(cookie.checkAllUnlocked());
}

// A damaged clothes table reads as locked where it is damaged, keeps what it holds, and is
// not rewritten until the program writes it for its own reasons.
TEST_F(SaveData, DamagedClothesTablesReadAsLockedAndHeal) {
    const nlohmann::json damaged[] = {
        {{"avatar", {{"robot0", {{"cloth1", true}}}}}},  // robots and clothes missing
        {{"avatar", {{"robot0", {{"cloth1", true}}}, {"robot1", 5}}}},  // a robot of another type
        {{"avatar", {{"robot0", {{"cloth1", true}, {"cloth2", "yes"}}}}}},
    };
    for (const auto& stored : damaged) {
        rt::SharedObject::forgetAll();
        auto& r = record();
        r = stored;
        rt::SharedObject::getLocal(Cookie::NAME, "/")->flush();
        Cookie& cookie = Cookie::instance();
        cookie.init();
        EXPECT_TRUE(cookie.isAvatarEnable(0, 1));
        EXPECT_FALSE(cookie.isAvatarEnable(0, 2));
        EXPECT_FALSE(cookie.isAvatarEnable(1, 1));
        EXPECT_FALSE(cookie.isAvatarEnable(5, 6));
        EXPECT_FALSE(cookie.checkAllUnlocked());
        // Neither init() nor the five reads above may repair the record, so it still equals the
        // damaged input.
        EXPECT_EQ(record(), stored);
        // In the second case robot1 holds the number 5, in the others it is missing. The write has
        // to put a usable table there and leave robot0's cloth1 alone.
        cookie.unlockAvatar(1, 4);
        EXPECT_TRUE(cookie.isAvatarEnable(1, 4));
        EXPECT_TRUE(cookie.isAvatarEnable(0, 1));
    }
    rt::SharedObject::forgetAll();
    record() = {{"avatar", "broken"}};
    Cookie::instance().init();
    EXPECT_FALSE(Cookie::instance().isAvatarEnable(0, 1));
    EXPECT_TRUE(runtime().logContains("avatar table is damaged"));
}

TEST(SavedKeysRead, EachEntryOnItsOwnThenWholeGroups) {
    const auto defaults = SavedKeys::DEFAULTS;
    auto with = [&](std::initializer_list<std::pair<int, int>> changes) {
        auto k = defaults;
        for (auto [i, v] : changes) k[static_cast<std::size_t>(i)] = v;
        return k;
    };
    // Stands in for the check that a code has a key name: 8 to 222 pass, so 99999 falls back to
    // the default.
    auto named = [](int, int code) { return code >= 8 && code <= 222; };
    struct Case {
        nlohmann::json stored;
        std::array<int, 15> keys;
    };
    // Slots 0 to 4 form one group and slots 5 to 14 another. In the sixth case only slot 5
    // differs, so 81 is kept. In the seventh, 32 in both slot 9 and slot 14 resets the whole
    // second group, and the 81 is lost with it. In the last, 13 in slots 4 and 14 is allowed
    // because the groups differ.
    const Case cases[] = {
        {nullptr, defaults},
        {"nonsense", defaults},
        {nlohmann::json::array({87, 65, 83, 68, 70}),
         with({{0, 87}, {1, 65}, {2, 83}, {3, 68}, {4, 70}})},
        {nlohmann::json::array({38, "x", 2.5, 99999, 32}), with({})},  // bad entries: defaults
        {nlohmann::json::array({38, 37, 40, 39, 38}), with({})},  // a code twice: group defaults
        {nlohmann::json::array({38, 37, 40, 39, 32, 81, 65, 83, 68, 32, 38, 37, 40, 39, 13}),
         with({{5, 81}})},
        // The two players of a two-player game share one group: both on Space is damaged.
        {nlohmann::json::array({38, 37, 40, 39, 32, 81, 65, 83, 68, 32, 38, 37, 40, 39, 32}),
         with({})},
        // The one-player and the two-player game are apart.
        {nlohmann::json::array({38, 37, 40, 39, 13, 87, 65, 83, 68, 32, 38, 37, 40, 39, 13}),
         with({{4, 13}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedKeys::read(c.stored, named), c.keys) << c.stored.dump();
    }
}

}  // namespace
