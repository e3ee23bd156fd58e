#include "runtime/utils/Json.h"

#include "runtime/system/Log.h"
#include "runtime/utils/Numbers.h"

namespace rt {

std::optional<nlohmann::json> Json::parse(std::string_view text, std::string_view what) {
    nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) {
        Log::write("JSON " + std::string(what) + " is not valid JSON");
        return std::nullopt;
    }
    return value;
}

const nlohmann::json* Json::member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

namespace {

// Arrays nested deeper than this read as empty: a downloaded document may nest as deep as its
// sender likes, and each level is a call.
constexpr int kMaxTextDepth = 100;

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
            if (depth >= kMaxTextDepth) return out;
            bool first = true;
            for (const auto& e : value) {
                if (!first) out += ',';
                first = false;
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
    return parseIntLeading(text(object, key));
}

bool Json::flag(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* v = member(object, key);
    return v && v->is_string() && v->get_ref<const std::string&>() == "true";
}

}  // namespace rt
