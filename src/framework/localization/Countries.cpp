/*
 * Parses the country table and keeps the rows of one group at a time, with a current code. The
 * constructor picks the first group and its first row; portal() parses the kept text again for
 * another group, then sends the old code through country() to check it against the new rows.
 * codes_ keeps the table's order for the default and the listings, while rows_ serves lookup by
 * code.
 */
#include "framework/localization/Countries.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "quillet/utils/debug/Trace.h"
#include "runtime/utils/TextNumber.h"

namespace framework {

namespace {

constexpr const char* kInitError = "init CountriesData error!!";

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : ",") + item;
    return out;
}

}  // namespace

Countries::Countries(const char* table) : table_(table ? table : "") {
    pugi::xml_document doc;
    doc.load_string(table_.c_str());
    for (pugi::xml_node group : doc.document_element().children()) {
        if (group.type() == pugi::node_element) groups_.emplace_back(group.name());
    }
    if (groups_.empty() || groups_.front().empty()) throw std::runtime_error(kInitError);
    portal_ = groups_.front();
    buildRows();
    if (codes_.empty() || codes_.front().empty()) throw std::runtime_error(kInitError);
    current_ = codes_.front();
}

void Countries::buildRows() {
    rows_.clear();
    codes_.clear();
    pugi::xml_document doc;
    doc.load_string(table_.c_str());
    for (pugi::xml_node row : doc.document_element().child(portal_.c_str()).children("country")) {
        CountryItem item;
        item.name = row.attribute("name").value();
        item.domain = row.attribute("domain").value();
        item.game = row.attribute("game").value();
        item.language = rt::TextNumber::truncateToInt(
            rt::TextNumber::parseDecimal(row.attribute("language").value()).value_or(0));
        codes_.push_back(item.name);
        // A code repeated within a group would be listed twice in codes_, but its last row would
        // win here.
        rows_[item.name] = std::move(item);
    }
}

void Countries::portal(const std::string& name) {
    bool known = false;
    for (const auto& g : groups_) known = known || g == name;
    if (!known) throw std::invalid_argument("Please set portal with value : " + joined(groups_));
    portal_ = name;
    buildRows();
    // Keeps the code if the new group has it. Going from family "de" to dorrin falls back to "nl",
    // the only row there.
    country(current_);
}

void Countries::country(const std::string& code) {
    bool known = rows_.count(code) > 0;
    // Without rows there is no default to choose, so the code is taken as given and current()
    // answers with the blank row.
    if (!known && !codes_.empty()) {
        current_ = codes_.front();
        quillet::Trace("||KFW||",
                       "Error in the country value,set country with default value : " + current_);
        quillet::Trace("||KFW||", "Please set country with value : " + joined(codes_));
        return;
    }
    current_ = code;
}

const CountryItem& Countries::current() const {
    // Static, so the returned reference stays valid after the call.
    static const CountryItem none;
    auto it = rows_.find(current_);
    return it == rows_.end() ? none : it->second;
}

std::optional<std::string> Countries::getCountryByDomain(const std::string& host) const {
    std::optional<std::string> found;
    for (const auto& [code, row] : rows_) {
        // The loop runs on after a match: in family, "es.family.portal.invalid" is shared by
        // several rows from "arg" on, and "ve" is the answer.
        if (row.domain == host) found = code;
    }
    return found;
}

// The table text, portal and current code stay, but with no groups left portal() refuses any name.
void Countries::destroy() {
    groups_.clear();
    rows_.clear();
    codes_.clear();
}

}  // namespace framework
