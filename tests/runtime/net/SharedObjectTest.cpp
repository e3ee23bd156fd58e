/*
 * Exercises saved records from opening to flushing, against two kinds of store. SharedObject keeps
 * its store and its live objects in static state, so the fixtures install a new store before a
 * test and swap it out afterwards. Tests change the JSON behind data(), flush it, and then look at
 * the store or open the record again. Forgetting the live objects in between forces a real read,
 * since getLocal otherwise hands back the object it already has. Log lines are captured where a
 * failure has to be reported without an exception.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "runtime/events/NetStatusEvent.h"
#include "runtime/net/FileSaveStore.h"
#include "runtime/net/MemorySaveStore.h"
#include "runtime/net/SaveName.h"
#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"
#include "runtime/system/MainLoop.h"
#include "runtime/utils/Json.h"
#include "support/LogCapture.h"
#include "support/TestOutput.h"

namespace fs = std::filesystem;

namespace {

using testsupport::LogCapture;

// A save store in a fresh folder inside a sandbox folder, so tests can check that nothing is
// written beside it.
class FileSaves : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox = testsupport::freshFolder("saves");
        // Two levels down, so a name such as ../../x used unescaped would land in the sandbox
        // itself, where filesUnderSandbox still sees it.
        folder = sandbox / "data" / "tonvex";
        store = std::make_shared<rt::FileSaveStore>(folder.string());
        rt::SharedObject::setStore(store);
    }
    void TearDown() override {
        // SharedObject would otherwise go on using a file store whose folder is removed on the
        // next line.
        rt::SharedObject::setStore(std::make_shared<rt::MemorySaveStore>());
        fs::remove_all(sandbox);
    }
    // Every file under the sandbox, relative to it.
    std::set<std::string> filesUnderSandbox() const {
        std::set<std::string> out;
        for (auto& e : fs::recursive_directory_iterator(sandbox))
            if (e.is_regular_file()) out.insert(fs::relative(e.path(), sandbox).string());
        return out;
    }
    // Stands in for a new process: the next getLocal has to read from the store. Pointers taken
    // earlier stay valid but are no longer the live object for their name.
    void restart() { rt::SharedObject::forgetAll(); }

    fs::path sandbox, folder;
    std::shared_ptr<rt::FileSaveStore> store;
};

// Keeps a handle to the installed memory store, so a test can make it refuse, fill up or hold
// writes, and can read or plant the stored text. The main loop is reset on both sides because
// posted reports would otherwise carry over between tests.
class MemorySaves : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainLoop::instance().reset();
        store = std::make_shared<rt::MemorySaveStore>();
        rt::SharedObject::setStore(store);
    }
    void TearDown() override {
        rt::SharedObject::setStore(std::make_shared<rt::MemorySaveStore>());
        rt::MainLoop::instance().reset();
    }
    std::shared_ptr<rt::MemorySaveStore> store;
};

}  // namespace

// Every user of the game's save object opens it, sets a key and closes it; an unwritten key
// must still be seen by the next user.
TEST_F(MemorySaves, SameNameAndPathGiveOneLiveObjectUnsavedChangesIncluded) {
    auto first = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(first);
    first->data()["sex"] = "girl";
    first->close();
    // Gives up the caller's last reference, so the key has to survive without help from its users.
    first.reset();
    auto again = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->data()["sex"], "girl");
    EXPECT_EQ(again, rt::SharedObject::getLocal("tonvex_4"));

    // The path is part of a record's identity: the same name under "/" is a different object with
    // its own data.
    auto shared = rt::SharedObject::getLocal("tonvex_4", "/");
    ASSERT_TRUE(shared);
    EXPECT_NE(shared, again);
    EXPECT_FALSE(shared->data().contains("sex"));
    EXPECT_FALSE(rt::SharedObject::getLocal(""));
}

TEST_F(MemorySaves, RefusedStoreGivesNoObject) {
    store->setRefuseOpen(true);
    EXPECT_FALSE(rt::SharedObject::getLocal("DirevAruzi_tonvex_4_direvaruziAward", "/"));
    // A refusal is not remembered; the same name opens as soon as the store allows it.
    store->setRefuseOpen(false);
    EXPECT_TRUE(rt::SharedObject::getLocal("DirevAruzi_tonvex_4_direvaruziAward", "/"));
}

TEST_F(MemorySaves, FailedWriteThrowsAndKeepsTheRecordInMemory) {
    auto so = rt::SharedObject::getLocal("tonvex4_Avatar_0.05", "/");
    ASSERT_TRUE(so);
    // Indexing a null JSON value with a string turns it into an object, so the missing levels come
    // into being along the way.
    so->data()["avatar"]["robot2"]["cloth3"] = true;
    store->setFull(true);
    EXPECT_THROW(so->flush(), std::runtime_error);
    EXPECT_TRUE(store->entries().empty());
    // The failed flush must leave the live object as it was, since at this point it holds the sole
    // copy of the change.
    EXPECT_EQ(rt::SharedObject::getLocal("tonvex4_Avatar_0.05", "/")
                  ->data()["avatar"]["robot2"]["cloth3"],
              true);
    store->setFull(false);
    // The same object can be flushed again once there is room, without setting the key a second
    // time.
    EXPECT_EQ(so->flush(), rt::SharedObject::FLUSHED);
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_F(MemorySaves, PendingWriteEndsWithANetStatusEvent) {
    auto so = rt::SharedObject::getLocal("DirevAruzi_tonvex_4_googleEvent", "/");
    ASSERT_TRUE(so);
    std::vector<std::pair<std::string, std::string>> reports;
    so->addEventListener(rt::NetStatusEvent::NET_STATUS,
                         rt::Listener::fromFunction([&](rt::Event& e) {
                             auto& status = dynamic_cast<rt::NetStatusEvent&>(e);
                             reports.emplace_back(status.info().code, status.info().level);
                         }));
    store->setPendingWrites(true);
    so->data()["mainscreen viewed"] = 1;
    EXPECT_EQ(so->flush(), rt::SharedObject::PENDING);
    // A second flush while the first is still waiting queues a write of its own, which is why two
    // results can be resolved below and a third cannot.
    EXPECT_EQ(so->flush(), rt::SharedObject::PENDING);
    ASSERT_TRUE(store->resolvePending(true));
    EXPECT_TRUE(reports.empty());  // reported on the main loop, not inside the store
    // The listener runs here. Draining the loop after each result keeps the two reports in the
    // order success, then failure.
    rt::MainLoop::instance().runPosted();
    ASSERT_TRUE(store->resolvePending(false));
    rt::MainLoop::instance().runPosted();
    EXPECT_FALSE(store->resolvePending(true));
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(reports, (std::vector<P>{P{"SharedObject.Flush.Success", "status"},
                                       P{"SharedObject.Flush.Failed", "error"}}));
    // Both writes were for one record: the success stored it, and the failure neither added an
    // entry nor took it away.
    EXPECT_EQ(store->entries().size(), 1u);
}

TEST_F(FileSaves, RecordSurvivesARestartWithItsValueTypes) {
    auto so = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(so);
    auto& d = so->data();
    d["key"] = {38, 37, 40, 39, 32, 87, 65, 83, 68, 32, 38, 37, 40, 39, 13};
    d["sex"] = "boy";
    d["volume"] = 0.5;
    // Has to be written with its decimal part: as a bare 2 it would come back as an integer and
    // fail the float check below.
    d["whole"] = 2.0;
    d["on"] = false;
    d["avatar"]["robot0"]["cloth1"] = true;
    // A date goes through makeDate so that dateOf can tell it from a plain number, as the check on
    // volume shows. The 13 digits need the precision of a double; a float would alter them.
    d["timeShow"] = rt::SharedObject::makeDate(1767225600123.0);
    EXPECT_EQ(so->flush(), rt::SharedObject::FLUSHED);

    restart();
    auto back = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(back);
    // A different object shows that the values were read from the file and not remembered.
    EXPECT_NE(back, so);
    const auto& r = back->data();
    ASSERT_EQ(r["key"].size(), 15u);
    EXPECT_TRUE(r["key"][14].is_number_integer());
    EXPECT_EQ(r["key"][14], 13);
    EXPECT_EQ(r["sex"], "boy");
    EXPECT_TRUE(r["volume"].is_number_float());
    EXPECT_TRUE(r["whole"].is_number_float());
    EXPECT_EQ(r["on"], false);
    EXPECT_EQ(r["avatar"]["robot0"]["cloth1"], true);
    EXPECT_EQ(rt::SharedObject::dateOf(r["timeShow"]), 1767225600123.0);
    EXPECT_FALSE(rt::SharedObject::dateOf(r["volume"]));
    // Comparing the whole key set also catches any extra key that saving might add to the record.
    std::set<std::string> keys;
    for (auto& [k, v] : r.items()) keys.insert(k);
    EXPECT_EQ(keys,
              (std::set<std::string>{"avatar", "key", "on", "sex", "timeShow", "volume", "whole"}));
    // The write left only the record itself: no temporary file beside it.
    EXPECT_EQ(filesUnderSandbox().size(), 1u);
}

TEST_F(FileSaves, CorruptOrTruncatedFileReadsEmptyWithALogLine) {
    auto so = rt::SharedObject::getLocal("tonvex_4");
    so->data()["sex"] = "girl";
    so->data()["key"] = std::vector<int>(15, 38);
    ASSERT_EQ(so->flush(), rt::SharedObject::FLUSHED);
    // The flush asserted above left a file here, so the iterator has an entry to dereference, and
    // the test need not know how the store names it.
    auto file = *fs::directory_iterator(folder);
    std::string good;
    {
        std::ifstream in(file.path(), std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Covers text cut in half, valid JSON that is not an object, binary bytes, and a good record
    // with one brace too many. The explicit length of 10 keeps the two zero bytes, at which a
    // plain C string would end.
    const std::string damaged[] = {good.substr(0, good.size() / 2),
                                   "",
                                   "[1,2,3]",
                                   "null",
                                   std::string("\x89PNG\r\n\x1a\n\0\0", 10),
                                   "{\"sex\":\"girl\"}}"};
    for (const std::string& bytes : damaged) {
        {
            // The inner scope closes the stream, so the bytes are in the file before the record is
            // read.
            std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        // Without this the live object would answer and the damaged file would never be opened.
        restart();
        LogCapture log;
        auto back = rt::SharedObject::getLocal("tonvex_4");
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->data().empty()) << bytes;
        EXPECT_EQ(log.lines.size(), 1u) << bytes;
    }
    // The damaged record is replaced by the next write.
    auto fresh = rt::SharedObject::getLocal("tonvex_4");
    fresh->data()["sex"] = "boy";
    EXPECT_EQ(fresh->flush(), rt::SharedObject::FLUSHED);
    restart();
    EXPECT_EQ(rt::SharedObject::getLocal("tonvex_4")->data()["sex"], "boy");
}

TEST_F(FileSaves, MissingFileReadsEmptyWithoutCreatingAnything) {
    auto so = rt::SharedObject::getLocal("direvaruzi_language_v100", "/");
    ASSERT_TRUE(so);
    EXPECT_TRUE(so->data().empty());
    EXPECT_TRUE(filesUnderSandbox().empty());
}

// Names and paths come from code and, in the host, from downloaded data; none may reach a file
// outside the data folder, and distinct pairs must not share a file.
TEST_F(FileSaves, HostileNamesStayInsideTheFolderAndDoNotCollide) {
    // Some names are close pairs. Escaping the slash but not the percent sign would merge "a/b"
    // with "a%2Fb", cutting at a zero byte would merge the two names that hold one, and plain
    // truncation would merge the two 1000-character names, which differ in their last character.
    const std::string names[] = {"../../x",
                                 "/etc/passwd",
                                 "a/b",
                                 "a%2Fb",
                                 "..",
                                 ".",
                                 "a@b",
                                 std::string("a\0b", 3),
                                 std::string("a\0c", 3),
                                 "x\ny",
                                 "日本語",
                                 std::string(1000, 'x'),
                                 std::string(999, 'x') + "y",
                                 "con",
                                 "~"};
    const std::string paths[] = {"", "/", "../..", "/tmp/"};
    int n = 0;
    for (const auto& path : paths) {
        for (const auto& name : names) {
            auto so = rt::SharedObject::getLocal(name, path);
            ASSERT_TRUE(so) << name;
            // Gives each pair its own number, so two pairs sharing a file would show up as a wrong
            // value when read back.
            so->data()["n"] = n++;
            ASSERT_EQ(so->flush(), rt::SharedObject::FLUSHED) << name;
        }
    }
    auto files = filesUnderSandbox();
    // 15 names under 4 paths make 60 records, and a collision would leave fewer files.
    EXPECT_EQ(files.size(), static_cast<std::size_t>(n));
    for (const auto& f : files) {
        EXPECT_EQ(fs::path(f).parent_path(), fs::path("data/tonvex")) << f;
        // Common file systems cap a file name at 255 bytes, so the 1000-character names have to be
        // shortened.
        EXPECT_LE(fs::path(f).filename().string().size(), 200u) << f;
    }
    restart();
    // Both loops run in the same order as when writing, so the counter gives the expected number
    // again.
    n = 0;
    for (const auto& path : paths)
        for (const auto& name : names)
            EXPECT_EQ(rt::SharedObject::getLocal(name, path)->data()["n"], n++) << name;
}

TEST_F(FileSaves, FlushAllWritesOnlyChangedRecords) {
    auto changed = rt::SharedObject::getLocal("direvaruzi_language_v100", "/");
    changed->data()["code"] = "sv";  // set and never flushed, as the language choice does
    auto untouched = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(changed && untouched);
    rt::SharedObject::flushAll();
    // Two records are open but one file appears: opening tonvex_4 without changing it does not
    // make it due for writing.
    EXPECT_EQ(filesUnderSandbox().size(), 1u);
    restart();
    EXPECT_EQ(rt::SharedObject::getLocal("direvaruzi_language_v100", "/")->data()["code"], "sv");
}

TEST_F(FileSaves, UnwritableFolderFailsTheFlushAndKeepsTheRecord) {
    fs::create_directories(folder.parent_path());
    // An ordinary file takes the folder's name, so the folder cannot be created. This fails for
    // root too, whom permission bits would not stop.
    std::ofstream(folder.string()) << "a file where the folder should be";
    auto so = rt::SharedObject::getLocal("tonvex_4");
    ASSERT_TRUE(so);
    so->data()["sex"] = "girl";
    LogCapture log;
    EXPECT_THROW(so->flush(), std::runtime_error);
    EXPECT_FALSE(log.lines.empty());
    EXPECT_EQ(rt::SharedObject::getLocal("tonvex_4")->data()["sex"], "girl");
    rt::SharedObject::flushAll();  // logs, never throws
}

TEST_F(FileSaves, ClearEmptiesTheRecordAndDeletesTheFile) {
    auto so = rt::SharedObject::getLocal("tonvex_4");
    so->data()["sex"] = "girl";
    so->flush();
    // Takes effect on disk at once; no flush follows before the file is checked.
    so->clear();
    EXPECT_TRUE(so->data().empty());
    EXPECT_TRUE(filesUnderSandbox().empty());
}

// Code that replaces the record by a plain value must not have the stored record wiped.
TEST_F(MemorySaves, ReplacedRecordIsRefusedAndTheStoreKeepsTheOldOne) {
    auto so = rt::SharedObject::getLocal("soundMgr");
    so->data()["volume"] = 0.5;
    ASSERT_EQ(so->flush(), rt::SharedObject::FLUSHED);
    // data() returns a reference to the whole record, so this swaps the object itself for a
    // number.
    so->data() = 7;
    EXPECT_THROW(so->flush(), std::runtime_error);
    EXPECT_EQ(nlohmann::json::parse(store->entries().begin()->second)["volume"], 0.5);
}

namespace {

// `levels` arrays inside each other around a 1 as text, in a record's "key".
std::string nestedRecord(int levels) {
    // For example, 2 levels give {"key":[[1]]}. The outer object adds a level of its own, so
    // MAX_DEPTH - 1 arrays reach the limit exactly.
    return "{\"key\":" + std::string(levels, '[') + "1" + std::string(levels, ']') + "}";
}

}  // namespace

// A save file of a few hundred KB nested 100 000 deep used to overflow the stack at every
// start; past the depth limit it reads as empty like any corrupt file, and a record that code
// nests that deep fails its flush (also the one at exit) instead of crashing.
TEST_F(MemorySaves, DeeplyNestedRecordReadsEmptyAndIsNotWritten) {
    // The store keys its entries by this file name, which lets the test plant a record before it
    // is opened.
    const std::string key = rt::SaveName::fileName("", "deep");
    store->entries()[key] = nestedRecord(100000);
    {
        LogCapture log;
        auto so = rt::SharedObject::getLocal("deep");
        ASSERT_TRUE(so);
        EXPECT_TRUE(so->data().empty());
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // Drops the live empty object, which getLocal would otherwise return without reading the newly
    // planted text.
    rt::SharedObject::forgetAll();
    store->entries()[key] = nestedRecord(rt::Json::MAX_DEPTH - 1);  // the limit itself is fine
    auto so = rt::SharedObject::getLocal("deep");
    ASSERT_TRUE(so->data().contains("key"));

    nlohmann::json deep = 1;
    // Each round wraps the value in one more array; moving it avoids copying an ever deeper
    // structure 100000 times.
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    so->data()["key"] = std::move(deep);
    EXPECT_THROW(so->flush(), std::runtime_error);
    LogCapture log;
    // The record still counts as changed after the failed flush, so it is tried again here, and
    // the failure becomes one log line instead of an exception.
    rt::SharedObject::flushAll();
    EXPECT_EQ(log.lines.size(), 1u);
    // The refused write left the earlier text untouched.
    EXPECT_EQ(store->entries()[key], nestedRecord(rt::Json::MAX_DEPTH - 1));
}
