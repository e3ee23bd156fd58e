/*
 * Checks how one Trace call becomes text and where it goes. A leading tag is split off, the
 * remaining values are joined with spaces, and the result goes to the log unless HideConsole
 * filters its tag; with TcShow on, the tag and values also go to the registered console, whatever
 * the filter says. HideConsole, TcShow, the console registration and the log sink are global, so
 * the fixture sets or resets them around each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "quillet/utils/debug/HideConsole.h"
#include "quillet/utils/debug/TcShow.h"
#include "quillet/utils/debug/Trace.h"
#include "runtime/events/Event.h"
#include "runtime/system/Log.h"

namespace {

class TraceLog : public ::testing::Test {
protected:
    void SetUp() override {
        previous = rt::Log::setSink([this](const std::string& l) { lines.push_back(l); });
        // Holds either a bool or a list of tags. Listed tags have one bar on each side, the form a
        // "||KLC||" argument is reduced to.
        quillet::HideConsole = std::vector<std::string>{"|KLC|"};
        quillet::TcShow = false;
    }
    void TearDown() override {
        rt::Log::setSink(previous);
        quillet::HideConsole = false;
        quillet::TcShow = false;
        // Unregisters the console, because a test may have registered a lambda that refers to its
        // own local variables.
        quillet::registerConsoleShow("korvan.quillet.utils.debug.TC", nullptr);
    }
    std::vector<std::string> lines;
    rt::Log::Sink previous;
};

}  // namespace

TEST_F(TraceLog, TagsValuesAndTheFilter) {
    struct Case {
        std::function<void()> call;
        // An empty string is not the same as nothing: Trace() without arguments still prints one
        // empty line.
        std::optional<std::string> line;  // nothing: filtered out
    };
    // A first argument with two bars at each end loses one from each and is joined to the first
    // value without a space. The bars may overlap: "||" shrinks to an empty tag, which leaves "a
    // b", and "|||" shrinks to "|", which gives "|v".
    const Case cases[] = {
        {[] { quillet::Trace("||KFW||", "submitScore:5"); }, "|KFW|submitScore:5"},
        {[] { quillet::Trace("award1 sended"); }, "award1 sended"},
        {[] { quillet::Trace("||KLC||", "hidden"); }, std::nullopt},
        {[] { quillet::Trace("|KLC|", "x"); }, "|KLC| x"},  // one bar each side: a value
        {[] { quillet::Trace("|KFW|", "x"); }, "|KFW| x"},
        {[] { quillet::Trace(5, "||KLC||"); }, "5 ||KLC||"},  // a number is never a tag
        {[] { quillet::Trace("KFW", "save successed"); }, "KFW save successed"},
        {[] { quillet::Trace("||Tester||", 1.5, true, nullptr, 7); }, "|Tester|1.5 true null 7"},
        {[] { quillet::Trace("||", "a", "b"); }, "a b"},
        {[] { quillet::Trace("|||", "v"); }, "|v"},
        {[] { quillet::Trace(); }, ""},
        {[] { quillet::Trace("||error||"); }, "|error|"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        lines.clear();
        cases[i].call();
        if (cases[i].line) {
            // Stops here on a wrong count, so that lines[0] is not read from an empty list.
            ASSERT_EQ(lines.size(), 1u) << i;
            EXPECT_EQ(lines[0], *cases[i].line) << i;
        } else {
            EXPECT_TRUE(lines.empty()) << i;
        }
    }
}

TEST_F(TraceLog, HideConsoleTrueHidesAllAndAnEmptyListNothing) {
    // True also hides lines without a tag, such as "b".
    quillet::HideConsole = true;
    quillet::Trace("||KFW||", "a");
    quillet::Trace("b");
    EXPECT_TRUE(lines.empty());
    quillet::HideConsole = std::vector<std::string>{};
    quillet::Trace("||KLC||", "c");
    // An untagged line carries the empty tag, so listing "" hides "d" while "|KFW|e" still prints.
    quillet::HideConsole = std::vector<std::string>{""};  // the untagged lines' tag
    quillet::Trace("d");
    quillet::Trace("||KFW||", "e");
    EXPECT_EQ(lines, (std::vector<std::string>{"|KLC|c", "|KFW|e"}));
}

TEST_F(TraceLog, ConsoleGetsEveryLineFilteredOrNot) {
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    quillet::registerConsoleShow("korvan.quillet.utils.debug.TC",
                                 [&](const std::string& tag, const std::vector<std::string>& v) {
                                     shown.emplace_back(tag, v);
                                 });
    // Turned on only after the registration, since a trace that finds no console turns it off
    // again.
    quillet::TcShow = true;
    quillet::Trace("||KLC||", "lang", 3);
    quillet::Trace("||KFW||", "x");
    quillet::Trace("plain");
    using Row = std::pair<std::string, std::vector<std::string>>;
    // The console receives the tag apart from the values, and the values already as text: the
    // number 3 arrives as "3".
    EXPECT_EQ(shown, (std::vector<Row>{Row{"|KLC|", {"lang", "3"}}, Row{"|KFW|", {"x"}},
                                       Row{"", {"plain"}}}));
    // The log lacks the "|KLC|" line that the console was given.
    EXPECT_EQ(lines, (std::vector<std::string>{"|KFW|x", "plain"}));
    EXPECT_TRUE(quillet::TcShow);
}

TEST_F(TraceLog, MissingConsoleSwitchesTheCopyOffButStillPrints) {
    quillet::TcShow = true;
    quillet::Trace("||KFW||", "x");
    // The first failed copy clears the flag, so later calls no longer try.
    EXPECT_FALSE(quillet::TcShow);
    EXPECT_EQ(lines, std::vector<std::string>{"|KFW|x"});
}

TEST_F(TraceLog, EventsPrintTheirTextFormAndAreNeverATag) {
    // The event's type looks like a tag on purpose: passed as the first argument, the event must
    // still print as a value.
    auto ready = std::make_shared<rt::Event>("||SERVICES_READY||");
    quillet::Trace(ready, "x");
    // Here the event is passed by reference, above by shared pointer; both give the same text.
    quillet::Trace("||KFW||", "ready:", *ready);
    std::shared_ptr<rt::Event> none;
    // A null event pointer prints as "null" and is not dereferenced.
    quillet::Trace(none);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], ready->toString() + " x");
    EXPECT_EQ(lines[1], "|KFW|ready: " + ready->toString());
    EXPECT_EQ(lines[2], "null");
}
