/*
 * Turns JSON text into values and reads them with loose conversions. Both parsers report failure
 * as an empty optional. The readers build on one another: a member is looked up and turned into
 * text, and integers are then read from that text, while flag checks the stored string directly.
 * MAX_DEPTH bounds nesting in parseBounded, tooDeep and the array-to-text conversion, but parse
 * applies no limit.
 */
#include "runtime/utils/Json.h"

#include <utility>
#include <vector>

#include "runtime/system/Log.h"
#include "runtime/utils/Numbers.h"

namespace rt {

std::optional<nlohmann::json> Json::parse(std::string_view text, std::string_view what) {
    // The last argument turns parser exceptions off; bad input comes back as a discarded value
    // instead.
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        Log::write("JSON " + std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return value;
}

std::optional<nlohmann::json> Json::parseBounded(std::string_view text, std::string* problem) {
    // The parser keeps its own stack; a level past the limit stops anything more from being
    // kept, and the whole text is refused.
    bool tooDeepSeen = false;
    auto limit = [&tooDeepSeen](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        using E = nlohmann::json::parse_event_t;
        // The outermost container starts at depth 0, so depth 99 opens the hundredth level and
        // depth 100 is the first refused. tooDeep counts from 1 and draws the same line.
        if ((event == E::object_start || event == E::array_start) && depth >= MAX_DEPTH)
            tooDeepSeen = true;
        return !tooDeepSeen;
    };
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), limit, false);
    // Text that nests too deep and is also malformed further on is reported as too deep.
    if (tooDeepSeen || value.is_discarded()) {
        if (problem)
            *problem = tooDeepSeen ? "nests deeper than " + std::to_string(MAX_DEPTH) + " levels"
                                   : "is not valid JSON";
        return std::nullopt;
    }
    return value;
}

bool Json::tooDeep(const nlohmann::json& value) {
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        auto [v, level] = pending.back();
        pending.pop_back();
        // Scalars add no level: a number inside the hundredth array is still accepted.
        if (!v->is_structured()) continue;
        if (level > MAX_DEPTH) return true;
        for (const auto& e : *v) pending.emplace_back(&e, level + 1);
    }
    return false;
}

const nlohmann::json* Json::member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // The pointer refers into `object` and must not outlive it. A member holding JSON null gives a
    // non-null pointer, so text() reads it as "null" but a missing one as "".
    return it == object.end() ? nullptr : &*it;
}

namespace {

std::string textAt(const nlohmann::json& value, int depth) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get_ref<const std::string&>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
            return std::to_string(value.get<std::int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return std::to_string(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return numberToString(value.get<double>());
        case nlohmann::json::value_t::array: {
            std::string out;
            if (depth >= Json::MAX_DEPTH) return out;
            bool first = true;
            for (const auto& e : value) {
                if (!first) out += ',';
                first = false;
                // A null element leaves its place blank but keeps its comma: [1,null,2] becomes
                // "1,,2".
                if (!e.is_null()) out += textAt(e, depth + 1);
            }
            return out;
        }
        case nlohmann::json::value_t::object:
            return "[object Object]";
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return "";
    }
}

}  // namespace

std::string Json::textOf(const nlohmann::json& value) {
    return textAt(value, 0);
}

std::string Json::text(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = member(object, key);
    return v ? textOf(*v) : std::string();
}

int Json::integer(const nlohmann::json& object, std::string_view key) {
    // Going through text means 3.9 gives 3, true gives 0, and 1e21, printed as "1e+21", gives 1.
    return parseIntLeading(text(object, key));
}

bool Json::flag(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = member(object, key);
    return v && v->is_string() && v->get_ref<const std::string&>() == "true";
}

}  // namespace rt
