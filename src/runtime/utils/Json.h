#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Reading of JSON documents (the host's remote configuration) with the original's loose
// conversions: every value can be read as text, integers come from the leading digits of that
// text, and a flag is on only for the JSON string "true".
class Json {
public:
    // How deep arrays and objects may nest: reading a value as text or writing a document out
    // goes one call deeper per level, and a document from outside (a download, a save file)
    // may nest as deep as it likes.
    static constexpr int MAX_DEPTH = 100;

    // Parses `text`; text that is not valid JSON gives nothing and one log line naming `what`.
    static std::optional<nlohmann::json> parse(std::string_view text, std::string_view what);
    // Parses a document that will be written out again (a save record): nothing when `text` is
    // not valid JSON or nests deeper than MAX_DEPTH, with the reason in `problem` when given.
    static std::optional<nlohmann::json> parseBounded(std::string_view text,
                                                      std::string* problem = nullptr);
    // True when `value` nests arrays or objects deeper than MAX_DEPTH (checked without recursion).
    static bool tooDeep(const nlohmann::json& value);

    // The member `key` of `object`, or null when `object` is not an object or lacks the key.
    static const nlohmann::json* member(const nlohmann::json& object, std::string_view key);

    // Any value as text: strings as they are, numbers in their shortest form ("30", "0.5"),
    // booleans "true"/"false", null "null", arrays their elements joined by ",", objects
    // "[object Object]"; arrays nested deeper than MAX_DEPTH read as empty.
    static std::string textOf(const nlohmann::json& value);
    // The member as text; "" when it is missing.
    static std::string text(const nlohmann::json& object, std::string_view key);
    // The integer of the member's leading digits ("30s" -> 30); no digits or a missing member
    // give 0; values past the int range saturate.
    static int integer(const nlohmann::json& object, std::string_view key);
    // True only when the member is the string "true" (a JSON true does not count).
    static bool flag(const nlohmann::json& object, std::string_view key);
};

}  // namespace rt
