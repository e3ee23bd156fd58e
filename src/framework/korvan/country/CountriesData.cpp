/*
 * Derives the earlier country table from today's XML text instead of keeping a second copy. The
 * first call to groups() parses that text, cuts each group to its leading rows, lays the listed
 * differences over them and stores the result for later calls. Group names and row order come from
 * today's table, so an edit there shows here too unless a change entry covers it.
 */
#include "framework/korvan/country/CountriesData.h"

#include <pugixml.hpp>

#include "framework/localization/CountriesData.h"
#include "runtime/utils/TextNumber.h"

namespace framework::korvan {

namespace {

// The cut goes by position: a row inserted among today's first 19 would push "en_us" out of the
// earlier table.
constexpr std::size_t kRows = 19;

// Where the earlier rows differ from today's: group ("" for family, tween and girl), code and
// the value that differs (a null field keeps today's).
struct Change {
    const char* group;
    const char* code;
    const char* domain;
    const char* game;
    // Zero is the "keep today's" mark here, so an entry cannot set a language to 0.
    int language;
};

// Entries stack. Family "arg" starts as "juego" with language 18; the first entry makes that
// "game" and 6, and a later one replaces only the domain.
constexpr Change kChanges[] = {
    {"", "arg", nullptr, "game", 6},
    {"", "mx", nullptr, "game", 6},
    {"pelmo", "arg", nullptr, nullptr, 6},
    {"pelmo", "mx", nullptr, nullptr, 6},
    {"", "id", nullptr, "permainanme", 0},
    {"tween", "pl", "pl.teens.portal.invalid", "game", 0},
    {"family", "arg", "ar.family.portal.invalid", nullptr, 0},
    {"family", "mx", "mx.family.portal.invalid", nullptr, 0},
    {"family", "id", "id.kids.portal.invalid", nullptr, 0},
    {"tween", "arg", "ar.tween.portal.invalid", nullptr, 0},
    {"tween", "mx", "mx.tween.portal.invalid", nullptr, 0},
    {"tween", "it", "it.teens.portal.invalid", nullptr, 0},
    {"girl", "arg", "ar.girl.portal.invalid", nullptr, 0},
    {"girl", "mx", "mx.girl.portal.invalid", nullptr, 0},
    {"girl", "es", "es.girls.portal.invalid", nullptr, 0},
    {"girl", "id", "id.girls.portal.invalid", nullptr, 0},
};

// An empty group stands for three groups, not for all: pelmo needs entries of its own, and teen
// and dorrin match none.
bool applies(const Change& c, const std::string& group, const std::string& code) {
    const std::string g = c.group;
    const bool inGroup =
        g.empty() ? group == "family" || group == "tween" || group == "girl" : g == group;
    return inGroup && code == c.code;
}

}  // namespace

const std::vector<CountriesData::Group>& CountriesData::groups() {
    static const std::vector<Group> built = [] {
        std::vector<Group> out;
        pugi::xml_document doc;
        doc.load_string(framework::CountriesData::DATA);
        for (pugi::xml_node group : doc.document_element().children()) {
            // Text or another non-element node under the root has no name to serve as a group.
            if (group.type() != pugi::node_element) continue;
            Group g{group.name(), {}};
            for (pugi::xml_node row : group.children("country")) {
                if (g.second.size() == kRows) break;
                CountryItem item{row.attribute("name").value(), row.attribute("domain").value(),
                                 row.attribute("game").value(),
                                 rt::TextNumber::truncateToInt(
                                     rt::TextNumber::parseDecimal(row.attribute("language").value())
                                         .value_or(0))};
                // Matching uses the code, which no entry changes, so an earlier match cannot hide
                // a later one.
                for (const Change& c : kChanges) {
                    if (!applies(c, g.first, item.name)) continue;
                    if (c.domain) item.domain = c.domain;
                    if (c.game) item.game = c.game;
                    if (c.language) item.language = c.language;
                }
                g.second.push_back(std::move(item));
            }
            out.push_back(std::move(g));
        }
        return out;
    }();
    return built;
}

}  // namespace framework::korvan
