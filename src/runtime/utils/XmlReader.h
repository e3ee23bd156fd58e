#pragma once
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Reading of XML texts (the embedded game data, the country table, service answers) with the
// original platform's conversions: a missing or empty value reads as 0, whole-number fields take
// the integer part of the text.
class XmlReader {
public:
    // How a value was found. Callers that care about damaged data log the non-Ok cases.
    enum class Status { Ok, Missing, Empty, Invalid };

    // Parses UTF-8 text (an optional byte-order mark and declaration allowed). Malformed text
    // gives null and one log line naming `what`.
    static std::shared_ptr<pugi::xml_document> parse(std::string_view text, std::string_view what);

    // Text to a decimal number: surrounding white space is ignored, empty text gives 0, text that
    // is not a decimal number gives 0 with status Invalid (never NaN, which whole-number
    // conversions could not survive).
    static double toNumber(std::string_view text, Status* status = nullptr);
    // The integer part of toNumber (cut toward zero), saturating at the int range.
    static int toInt(std::string_view text, Status* status = nullptr);

    // An attribute of `element` by a name computed at run time. A missing attribute, or a
    // missing element, gives "" / 0 with status Missing.
    static std::string attrText(const pugi::xml_node& element, std::string_view name,
                                Status* status = nullptr);
    static double attrNumber(const pugi::xml_node& element, std::string_view name,
                             Status* status = nullptr);
    static int attrInt(const pugi::xml_node& element, std::string_view name,
                       Status* status = nullptr);

    // The first child element named `name` (an empty node when there is none).
    static pugi::xml_node child(const pugi::xml_node& element, std::string_view name);
    // The text of a nested element reached by names separated by '/', e.g. "result/id";
    // "" when any step is missing.
    static std::string nestedText(const pugi::xml_node& element, std::string_view path);
    // Names of the child elements in document order.
    static std::vector<std::string> childNames(const pugi::xml_node& element);
    // Child elements named `name`, in document order.
    static std::vector<pugi::xml_node> children(const pugi::xml_node& element,
                                                std::string_view name);
};

}  // namespace rt
