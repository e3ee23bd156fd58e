/*
 * Checks that analytics events end up as tab-separated lines in a log file, and that the tracker
 * in use can be swapped. The log tests write through a real LogFileTracker into a fresh folder,
 * read the file back as lines and remove the folder at the end. The factory test installs a
 * recording tracker and then puts the default back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/analytics/LogFileTracker.h"
#include "framework/analytics/RecordingTracker.h"
#include "support/TestOutput.h"

namespace fs = std::filesystem;

namespace {
fs::path freshFolder() {
    return testsupport::freshFolder("analytics");
}

std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}
}  // namespace

// Labels come from game texts; a tab or line break in one must not split or forge a record.
TEST(LogFileTracker, AppendsOneSanitisedLinePerEvent) {
    fs::path folder = freshFolder();
    // Nothing in this test makes "sub", so the tracker has to create the parent folder before its
    // first write.
    fs::path file = folder / "sub" / "analytics.log";
    analytics::LogFileTracker tracker("UA-1234567-1", file.string());
    tracker.trackEvent("tonvex_4", "mainscreen viewed", "per session", 0);
    tracker.trackEvent("tonvex_4", "won\tarcade\nmode", "per\r\nsession", 2.5);
    auto lines = readLines(file);
    ASSERT_EQ(lines.size(), 2u);
    auto fields = [](const std::string& line) {
        std::vector<std::string> out;
        std::size_t start = 0, tab;
        while ((tab = line.find('\t', start)) != std::string::npos) {
            out.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        // The text after the last tab has no tab behind it, so it is added here; five tabs give
        // six fields.
        out.push_back(line.substr(start));
        return out;
    };
    auto first = fields(lines[0]);
    ASSERT_EQ(first.size(), 6u);
    // The time changes from run to run, so only its length is compared.
    EXPECT_EQ(first[0].size(), 20u);  // 2026-01-01T00:00:00Z
    EXPECT_EQ((std::vector<std::string>(first.begin() + 1, first.end())),
              (std::vector<std::string>{"UA-1234567-1", "tonvex_4", "mainscreen viewed",
                                        "per session", "0"}));
    auto second = fields(lines[1]);
    ASSERT_EQ(second.size(), 6u);
    // The tab and the line break each became one space, which keeps this event at six fields on
    // one line.
    EXPECT_EQ(second[3], "won arcade mode");
    EXPECT_EQ(second[5], "2.5");
    fs::remove_all(folder);
}

TEST(LogFileTracker, RotatesAPastLimitFile) {
    fs::path folder = freshFolder();
    fs::path file = folder / "analytics.log";
    // The temporary stream closes at the end of this statement, so the oversized file is complete
    // on disk before the tracker writes.
    std::ofstream(file) << std::string(analytics::LogFileTracker::kMaxBytes + 1, 'x');
    analytics::LogFileTracker tracker("UA-1234567-1", file.string());
    tracker.trackEvent("c", "a", "l", 0);
    EXPECT_EQ(readLines(file).size(), 1u);
    EXPECT_TRUE(fs::exists(folder / "analytics.log.1"));
    fs::remove_all(folder);
}

TEST(AnalyticsTracker, FactoryChoosesTheTracker) {
    analytics::AnalyticsTracker::setFactory([](const analytics::AnalyticsTracker::Setup& s) {
        return std::make_shared<analytics::RecordingTracker>(s);
    });
    auto tracker = analytics::AnalyticsTracker::create({nullptr, "UA-7654321-2", "AS3", false});
    auto recording = std::dynamic_pointer_cast<analytics::RecordingTracker>(tracker);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->setup().trackingId, "UA-7654321-2");
    // The factory is shared by the whole process. Passing nullptr brings back the log file
    // tracker, which later tests would otherwise not get.
    analytics::AnalyticsTracker::setFactory(nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<analytics::LogFileTracker>(
        analytics::AnalyticsTracker::create({nullptr, "UA-7654321-2", "AS3", false})));
}
