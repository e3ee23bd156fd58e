/*
 * Tests how XmlManager loads the game data, looks up values in it and builds item lists from its
 * weights. The loaded document is shared state behind static accessors, so a manager is needed
 * only to load it, and what one test loads would be seen by the next. The fixture therefore
 * reloads the carried data around each test. Managers made with false finish inside setGameData,
 * while those made with true and a folder complete only once the main loop has run its posted
 * work. Tests of the second kind call runPosted before they read any values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "support/TestOutput.h"
#include "tonvex/ui/UIEventConst.h"
#include "tonvex/utils/XmlManager.h"

using namespace tonvex;

namespace {

// Counts the events it receives. The tests hold it in a shared_ptr but register the raw pointer,
// so it has to stay in scope while events can still arrive.
class Listener : public rt::Object {
public:
    void heard(rt::Event&) { ++count; }
    int count = 0;
};

// Every test starts and ends with the carried game data.
class GameData : public ::testing::Test {
protected:
    void SetUp() override { reload(); }
    // The old sink goes back first, because the one set by captureLog holds this fixture's address
    // and must not outlive it.
    void TearDown() override {
        rt::Log::setSink(oldSink);
        reload();
    }
    // The temporary manager is gone when the statement ends, but the document it loaded stays
    // readable through the static functions.
    static void reload() { std::make_shared<XmlManager>(false)->setGameData(); }
    // Put the old sink back before calling this a second time in one test: otherwise oldSink would
    // receive the capturing sink itself and the original would be lost.
    void captureLog() {
        oldSink = rt::Log::setSink([this](const std::string& l) { logLines.push_back(l); });
    }
    // A folder holding an external game-data file with the given text.
    std::filesystem::path folderWith(const std::string& text) {
        auto dir = testsupport::freshFolder("xml");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any manager opens it.
        std::ofstream(dir / XmlManager::FILE_NAME) << text;
        return dir;
    }
    // Casts to int so that the result compares with plain int literals without a signedness
    // mismatch.
    static int countOf(const std::vector<std::string>& list, const std::string& item) {
        return static_cast<int>(std::count(list.begin(), list.end(), item));
    }

    std::vector<std::string> logLines;
    rt::Log::Sink oldSink;
};

}  // namespace

// With the carried data the event is sent during setGameData itself, so a listener must be added
// beforehand: the early one counts 1, the late one stays at 0.
TEST_F(GameData, CompletionArrivesBeforeSetGameDataReturns) {
    auto manager = std::make_shared<XmlManager>(false);
    auto before = std::make_shared<Listener>();
    auto after = std::make_shared<Listener>();
    manager->addEventListener(UIEventConst::XMLLOADING_COMPLETE, before.get(), &Listener::heard);
    manager->setGameData();
    manager->addEventListener(UIEventConst::XMLLOADING_COMPLETE, after.get(), &Listener::heard);
    EXPECT_EQ(before->count, 1);
    EXPECT_EQ(after->count, 0);
    ASSERT_TRUE(XmlManager::xml());
    EXPECT_STREQ(XmlManager::xml()->document_element().name(), "GameMode");
}

// The computer players' reaction time of every mode and difficulty.
TEST_F(GameData, ReactionTimeByModeAndDifficulty) {
    const std::map<std::string, std::array<int, 3>> expected = {
        {"KillMode", {30, 20, 10}}, {"ArcadeMode", {35, 25, 10}},  {"WaterMode", {30, 18, 12}},
        {"SpeedMode", {7, 5, 3}},   {"CollectMode", {30, 20, 10}}, {"PaintingMode", {30, 20, 10}}};
    const char* diffs[] = {"easy", "normal", "hard"};
    for (const auto& [mode, times] : expected)
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(XmlManager::integer(mode + "/aiAnswerTime", diffs[d]), times[d])
                << mode << " " << diffs[d];
}

// The first argument is a slash-separated path of elements below the root, the second an attribute
// of the last one: "SpeedMode/carSpeed/ai" with "hard" goes down three elements and reads 1.06.
TEST_F(GameData, GlobalAndModeValues) {
    EXPECT_DOUBLE_EQ(XmlManager::number("dangePerceive", "normal"), 0.95);
    EXPECT_DOUBLE_EQ(XmlManager::number("propProp", "PAINTING_MODE"), 0.35);
    EXPECT_DOUBLE_EQ(XmlManager::number("robotSpeed", "value"), 1.7);
    EXPECT_DOUBLE_EQ(XmlManager::number("robotSpeed", "max"), 2.3);
    EXPECT_DOUBLE_EQ(XmlManager::number("rides", "motocycle"), 1.7);
    EXPECT_DOUBLE_EQ(XmlManager::number("rides", "dragon"), 0.8);
    EXPECT_EQ(XmlManager::integer("PaintingMode", "levelWinNum"), 50);
    EXPECT_EQ(XmlManager::integer("SpeedMode", "textColNum"), 10);
    EXPECT_EQ(XmlManager::integer("WaterMode", "propborn"), 400);
    EXPECT_EQ(XmlManager::integer("CollectMode/coinsGenerate", "time"), 15);
    EXPECT_EQ(XmlManager::integer("CollectMode/coinsGenerate", "num"), 4);
    EXPECT_DOUBLE_EQ(XmlManager::number("CollectMode/coinsGet", "normal"), 0.8);
    EXPECT_DOUBLE_EQ(XmlManager::number("SpeedMode/carSpeed/ai", "hard"), 1.06);
    EXPECT_EQ(XmlManager::integer("SpeedMode/pauseTime", "hard"), 25);
    EXPECT_DOUBLE_EQ(XmlManager::number("WaterMode/randomActionNum", "easy"), 0.2);
    // The arcade element's empty value reads as 0 and is not reported as damage.
    captureLog();
    EXPECT_EQ(XmlManager::integer("ArcadeMode", "textColNum"), 0);
    EXPECT_TRUE(logLines.empty());
}

// The level item lists: 100 entries from the weights, halves rounded up, the world's ride for
// the vehicle weight.
TEST_F(GameData, LevelItemLists) {
    const char* worlds[] = {"Restaurant", "Basketball", "Wedding", "Mysterious", "Cavern", "Egypt"};
    for (const char* mode : {"KillMode", "ArcadeMode", "CollectMode", "PaintingMode"})
        for (const char* world : worlds)
            EXPECT_EQ(XmlManager::propList(mode, world).size(), 100u) << mode << " " << world;

    auto arcade = XmlManager::propList("ArcadeMode", "Egypt");
    EXPECT_EQ(countOf(arcade, "LifeProp"), 0);
    EXPECT_EQ(countOf(arcade, "ShieldProp"), 0);
    EXPECT_EQ(countOf(arcade, "InvincibilityProp"), 1);
    EXPECT_EQ(countOf(arcade, "MotoCycle"), 3);  // 0.025 rounds up
    EXPECT_EQ(countOf(arcade, "NumProp"), 27);

    // The counts are left open here; what matters is that no kind outside these seven gets in.
    auto kill = XmlManager::propList("KillMode", "Cavern");
    const std::vector<std::string> killKinds = {"InvincibilityProp", "LaserGunProp", "FlamerProp",
                                                "GrenadeProp",       "LauncherProp", "NinjialProp",
                                                "BoxingProp"};
    for (const std::string& item : kill)
        EXPECT_NE(std::find(killKinds.begin(), killKinds.end(), item), killKinds.end()) << item;

    // The vehicle weight goes to a single ride per world: here all 5 entries are CarProp and the
    // other three rides have none.
    auto collect = XmlManager::propList("CollectMode", "Restaurant");
    EXPECT_EQ(countOf(collect, "CarProp"), 5);
    for (const char* ride : {"MotoCycle", "DragonProp", "HorseProp"})
        EXPECT_EQ(countOf(collect, ride), 0) << ride;

    EXPECT_EQ(countOf(XmlManager::propList("PaintingMode", "Wedding"), "HorseProp"), 7);
    EXPECT_EQ(countOf(XmlManager::propList("PaintingMode", "Mysterious"), "DragonProp"), 7);
    EXPECT_TRUE(XmlManager::propList("WaterMode", "Egypt").empty());
}

// The external file replaces the carried copy when it loads; completion comes from the main loop.
TEST_F(GameData, ExternalFileIsReadWhenPresent) {
    // The text opens with the three-byte UTF-8 byte order mark, so this also checks that a file
    // saved with one still parses.
    auto dir = folderWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<GameMode><KillMode><aiAnswerTime easy=\"7.9\" normal=\"-2.5\" hard=\"x\"/></KillMode>"
        "</GameMode>");
    auto manager = std::make_shared<XmlManager>(true, dir.string());
    auto heard = std::make_shared<Listener>();
    manager->addEventListener(UIEventConst::XMLLOADING_COMPLETE, heard.get(), &Listener::heard);
    manager->setGameData();
    EXPECT_EQ(heard->count, 0);
    rt::MainLoop::instance().runPosted();
    EXPECT_EQ(heard->count, 1);
    EXPECT_EQ(XmlManager::integer("KillMode/aiAnswerTime", "easy"), 7);     // cut toward zero
    EXPECT_EQ(XmlManager::integer("KillMode/aiAnswerTime", "normal"), -2);  // also below zero
    // Capturing starts after the two good reads, so the single line expected below belongs to the
    // value "x", which is no number and reads as 0.
    captureLog();
    EXPECT_EQ(XmlManager::integer("KillMode/aiAnswerTime", "hard"), 0);
    EXPECT_EQ(logLines.size(), 1u);
    std::filesystem::remove_all(dir);
}

// A file that is absent or malformed is logged; the carried copy is used and completion still
// comes.
TEST_F(GameData, ExternalFailureFallsBackToTheCarriedCopy) {
    for (bool present : {false, true}) {
        SCOPED_TRACE(present ? "malformed" : "absent");
        auto dir =
            present ? folderWith("<GameMode><KillMode>") : std::filesystem::path("/nonexistent");
        captureLog();
        auto manager = std::make_shared<XmlManager>(true, dir.string());
        auto heard = std::make_shared<Listener>();
        manager->addEventListener(UIEventConst::XMLLOADING_COMPLETE, heard.get(), &Listener::heard);
        manager->setGameData();
        rt::MainLoop::instance().runPosted();
        // Restored within the loop because the next round calls captureLog again.
        rt::Log::setSink(oldSink);
        EXPECT_EQ(heard->count, 1);
        EXPECT_EQ(XmlManager::integer("ArcadeMode/aiAnswerTime", "normal"), 25);
        EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const std::string& l) {
            return l.find("carried copy") != std::string::npos;
        }));
        // Without this the malformed round could pass on the line logged by the absent one.
        logLines.clear();
        if (present) std::filesystem::remove_all(dir);
    }
}

// A document lacking an element or an attribute answers 0 and logs each gap once.
TEST_F(GameData, MissingValuesReadZeroAndLogOnce) {
    auto dir = folderWith("<GameMode><ArcadeMode personLife=\"3\"/></GameMode>");
    auto manager = std::make_shared<XmlManager>(true, dir.string());
    manager->setGameData();
    rt::MainLoop::instance().runPosted();
    // Starts after loading, so that only lines logged by the lookups are counted.
    captureLog();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(XmlManager::integer("ArcadeMode", "personLife"), 3);
        EXPECT_EQ(XmlManager::integer("ArcadeMode", "aiLife"), 0);
        EXPECT_EQ(XmlManager::number("ArcadeMode/aiAnswerTime", "easy"), 0);
    }
    // Two gaps, the aiLife attribute and the aiAnswerTime element, are each asked for three times:
    // 2 lines rather than 6. The propList call comes after this check, so nothing it might log can
    // change the count.
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_TRUE(XmlManager::propList("ArcadeMode", "Egypt").empty());
    std::filesystem::remove_all(dir);
}
