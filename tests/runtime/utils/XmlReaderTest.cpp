/*
 * Checks the reading of XML data files, from plain text conversion up to whole documents. A text
 * is parsed into a document, and the helpers then walk its nodes and read attributes or nested
 * text, passing numbers through the same conversion rules the first test covers. Missing nodes and
 * values give zero or empty text, with an optional status that tells why. Only a text that cannot
 * be parsed gives null, together with one log line.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "runtime/system/Log.h"
#include "runtime/utils/XmlReader.h"
#include "support/LogCapture.h"

using rt::XmlReader;
using Status = rt::XmlReader::Status;

namespace {

using testsupport::LogCapture;

// Starts with a UTF-8 byte order mark, a declaration and a comment, all of which come before the
// root element. The attributes include an empty one, one with a fraction and one padded with
// spaces.
const char* kGameData =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- tuning -->\n"
    "<GameMode>\n"
    "  <dangePerceive easy=\"0.9\" normal=\"0.95\" hard=\"1\"/>\n"
    "  <KillMode personLife=\"3\" levelWinNum=\"10.9\" textColNum=\"\" propborn=\" -7.8 \">\n"
    "    <aiAnswerTime easy=\"30\" normal=\"20\" hard=\"10\"/>\n"
    "  </KillMode>\n"
    "  <ArcadeMode/>\n"
    "  <result><id>42</id><type>avatar</type></result>\n"
    "</GameMode>\n";

}  // namespace

// Texts the data files and service answers can hold, with the value and status each gives.
TEST(XmlReaderConversion, TextToNumberAndInteger) {
    struct Case {
        const char* text;
        double number;
        int integer;
        Status status;
    };
    // The whole text must be a number apart from surrounding space, so 12abc is Invalid here and
    // does not read as 12. A value too large for a double, such as 1e400, is Invalid as well,
    // while 5000000000 fits a double and only the integer is limited.
    const Case cases[] = {
        {"1.7", 1.7, 1, Status::Ok},
        {"-2.9", -2.9, -2, Status::Ok},  // cut toward zero, not floor
        {"  25\n", 25, 25, Status::Ok},
        {"+3", 3, 3, Status::Ok},
        {".5", 0.5, 0, Status::Ok},
        {"1e3", 1000, 1000, Status::Ok},
        {"", 0, 0, Status::Empty},
        {"   ", 0, 0, Status::Empty},
        {"abc", 0, 0, Status::Invalid},
        {"12abc", 0, 0, Status::Invalid},
        {"1.2.3", 0, 0, Status::Invalid},
        {"nan", 0, 0, Status::Invalid},
        {"inf", 0, 0, Status::Invalid},
        {"1e400", 0, 0, Status::Invalid},
        {"+-1", 0, 0, Status::Invalid},
        {"-", 0, 0, Status::Invalid},
        {"5000000000", 5e9, INT_MAX, Status::Ok},  // saturates instead of wrapping
        {"-5000000000", -5e9, INT_MIN, Status::Ok},
    };
    for (const Case& c : cases) {
        // Starts with a status that no case expects, so a conversion that fails to set it is
        // caught.
        Status s = Status::Missing;
        EXPECT_DOUBLE_EQ(XmlReader::toNumber(c.text, &s), c.number) << '"' << c.text << '"';
        EXPECT_EQ(s, c.status) << '"' << c.text << '"';
        EXPECT_EQ(XmlReader::toInt(c.text), c.integer) << '"' << c.text << '"';
    }
}

TEST(XmlReaderDocument, ReadsAttributesByComputedNameWithBomAndDeclaration) {
    auto doc = XmlReader::parse(kGameData, "game data");
    ASSERT_TRUE(doc);
    pugi::xml_node root = doc->document_element();
    EXPECT_STREQ(root.name(), "GameMode");

    pugi::xml_node kill = XmlReader::child(root, "KillMode");
    // The attribute name is a string chosen at run time, as it is when a difficulty picks the
    // column to read.
    std::string difficulty = "normal";
    EXPECT_EQ(XmlReader::attrInt(XmlReader::child(kill, "aiAnswerTime"), difficulty), 20);
    EXPECT_DOUBLE_EQ(XmlReader::attrNumber(XmlReader::child(root, "dangePerceive"), "normal"),
                     0.95);
    EXPECT_EQ(XmlReader::attrInt(kill, "levelWinNum"), 10);
    // The spaces around -7.8 are ignored and the fraction is cut toward zero, so the result is -7
    // and not -8.
    EXPECT_EQ(XmlReader::attrInt(kill, "propborn"), -7);
}

TEST(XmlReaderDocument, MissingAndEmptyValuesReadAsZeroWithTheirStatus) {
    auto doc = XmlReader::parse(kGameData, "game data");
    ASSERT_TRUE(doc);
    pugi::xml_node root = doc->document_element();
    pugi::xml_node kill = XmlReader::child(root, "KillMode");

    // Starts as Ok, so the Empty and Missing results below must have been written by the calls.
    Status s = Status::Ok;
    EXPECT_EQ(XmlReader::attrInt(kill, "textColNum", &s), 0);
    EXPECT_EQ(s, Status::Empty);
    // The same zero as for the empty attribute above; the status is the only thing that tells an
    // absent attribute from an empty one.
    EXPECT_EQ(XmlReader::attrInt(kill, "aiLife", &s), 0);
    EXPECT_EQ(s, Status::Missing);
    // A whole missing branch reads the same way instead of failing.
    pugi::xml_node none = XmlReader::child(XmlReader::child(root, "WaterMode"), "aiAnswerTime");
    EXPECT_DOUBLE_EQ(XmlReader::attrNumber(none, "hard", &s), 0);
    EXPECT_EQ(s, Status::Missing);
    EXPECT_EQ(XmlReader::attrText(none, "hard"), "");
}

TEST(XmlReaderDocument, ChildNamesNestedTextAndRepeatedChildren) {
    auto doc = XmlReader::parse(
        "<table><family><country name=\"arg\" language=\"18\"/><country name=\"mx\"/></family>"
        "<!-- c --><tween/>text<girl/></table>",
        "countries");
    ASSERT_TRUE(doc);
    pugi::xml_node root = doc->document_element();
    // Names come in document order, and only elements count: the comment and the loose text
    // between them are left out.
    EXPECT_EQ(XmlReader::childNames(root), (std::vector<std::string>{"family", "tween", "girl"}));
    auto rows = XmlReader::children(XmlReader::child(root, "family"), "country");
    // Ends the test on a wrong count, because the rows are indexed next.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(XmlReader::attrText(rows[1], "name"), "mx");
    EXPECT_EQ(XmlReader::attrInt(rows[0], "language"), 18);

    auto answer = XmlReader::parse(kGameData, "answer");
    ASSERT_TRUE(answer);
    // The path is followed one element at a time from the given node, with a slash between steps.
    // A step that is not found ends in empty text, as the last check shows.
    EXPECT_EQ(XmlReader::nestedText(answer->document_element(), "result/id"), "42");
    EXPECT_EQ(XmlReader::nestedText(answer->document_element(), "result/type"), "avatar");
    EXPECT_EQ(XmlReader::nestedText(answer->document_element(), "result/missing/id"), "");
}

TEST(XmlReaderDocument, MalformedTextGivesNullAndOneLogLine) {
    // Covers a tag closed out of order, empty input, text without markup and a declaration with no
    // root element. The last string ends at its zero byte when read as a C string, which leaves an
    // unclosed tag.
    const char* bad[] = {"<GameMode><KillMode></GameMode>", "", "not xml at all",
                         "<?xml version=\"1.0\"?>", "<a>\x00</a>"};
    for (const char* text : bad) {
        // Made anew for each text, so the count of one line applies to that text alone.
        LogCapture log;
        EXPECT_FALSE(XmlReader::parse(text, "game data")) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        // The name passed to parse has to appear in the message, so that a log reader can tell
        // which document failed.
        EXPECT_NE(log.lines[0].find("game data"), std::string::npos);
    }
}
