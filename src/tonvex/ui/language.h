#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tonvex {

// A per-language table of more-games links and a few interface words. Nothing fills it in this
// game; the getters answer empty values until it is filled and outside it.
class language {
public:
    // Appends the 19 entries (again on each call) and the internal hosts; a position 1 to 19
    // selects the entry (a non-number leaves the selection).
    static void Language(std::optional<double> position = std::nullopt);

    // The internal link when the movie runs on an internal host, else the external one.
    static std::string url1();
    static int language_nr();
    static int branding_nr();
    static std::string spaceStr();
    static std::string enterStr();
    static std::string easyStr();
    static std::string normalStr();
    static std::string hardStr();
    static std::string enterNameStr();

    static const std::vector<std::string>& VeltoGroupUrl() { return veltoGroupUrl_; }
    // Back to the empty table (tests).
    static void clear();

private:
    class languageItem;
    static const languageItem* current();

    static std::vector<languageItem> items_;
    static std::size_t index_;
    static std::vector<std::string> veltoGroupUrl_;
};

}  // namespace tonvex
