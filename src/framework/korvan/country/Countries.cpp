/*
 * Keeps the chosen portal, its country rows and the current country code. portal() has to come
 * first, because it loads the rows and codes that country(), current() and countryGroup() work on;
 * those three throw while no portal is set. Wrong portal names throw, whereas a wrong country code
 * is replaced by a default.
 */
#include "framework/korvan/country/Countries.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/system/Log.h"

namespace framework::korvan {

namespace {

std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (const auto& item : list) out += (out.empty() ? "" : ",") + item;
    return out;
}

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Countries::Countries() {
    for (const auto& [name, rows] : CountriesData::groups()) groups_.push_back(name);
}

void Countries::portal(const std::string& name) {
    // Tested before any member changes, so an unknown name leaves the earlier portal in place.
    if (!has(groups_, name)) {
        throw std::invalid_argument("Please set portal with value : " + joined(groups_));
    }
    portal_ = name;
    rows_.clear();
    codes_.clear();
    for (const auto& [group, rows] : CountriesData::groups()) {
        if (group != name) continue;
        rows_ = rows;
        for (const auto& row : rows_) codes_.push_back(row.name);
    }
    // A country kept from the earlier portal may not exist in the new one. The new portal is
    // already set when this throws, so the caller can go on by calling country() with one of the
    // listed codes.
    if (!current_.empty() && !has(codes_, current_)) {
        throw std::invalid_argument("Please reset country with value : " + joined(codes_));
    }
}

void Countries::country(const std::string& code) {
    if (portal_.empty()) throw std::runtime_error("Please set portal");
    // An unknown code falls back to the portal's first one and is logged, not thrown. If the
    // portal has no codes there is nothing to fall back to, and the code is stored as given.
    if (!has(codes_, code) && !codes_.empty()) {
        current_ = codes_.front();
        rt::Log::write("Error in the country value,set country with default value : " + current_);
        rt::Log::write("Please set country with value : " + joined(codes_));
        return;
    }
    current_ = code;
}

const CountryItem& Countries::current() const {
    if (portal_.empty()) throw std::runtime_error("Please set portal");
    // The reference points into rows_, so the next successful change of portal makes it invalid.
    for (const auto& row : rows_) {
        if (row.name == current_) return row;
    }
    throw std::runtime_error("Please set country");
}

const std::vector<std::string>& Countries::countryGroup() const {
    if (portal_.empty()) throw std::runtime_error("Please set portal");
    return codes_;
}

}  // namespace framework::korvan
