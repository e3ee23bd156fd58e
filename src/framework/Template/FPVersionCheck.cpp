/*
 * Decides whether a version text such as "WIN 10,1,0,0" meets the minimum, by splitting both into
 * numbers and comparing them from the left. checkVersion() feeds the runtime's own text to the
 * overload that takes one, and that overload relies on accepts() for the verdict before it logs
 * and throws.
 */
#include "framework/Template/FPVersionCheck.h"

#include <stdexcept>
#include <vector>

#include "quillet/utils/debug/Trace.h"
#include "runtime/system/Capabilities.h"
#include "runtime/utils/TextNumber.h"

namespace framework {

namespace {

// A place's number; anything but a plain number counts as 0, and a huge one stays within int.
long long placeNumber(const std::string& text) {
    return rt::TextNumber::truncateToInt(
        rt::TextNumber::parseDecimal(rt::TextNumber::trim(text)).value_or(0));
}

std::vector<long long> places(const std::string& text) {
    std::vector<long long> out;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // After the last comma, comma is npos and the length is huge, which substr cuts to the
        // rest of the text. An empty text still gives one place, 0.
        out.push_back(placeNumber(text.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

std::string FPVersionCheck::getVersion() {
    return rt::Capabilities::version();
}

bool FPVersionCheck::accepts(const std::string& version) {
    std::size_t space = version.find(' ');
    // Without a space the whole text is taken as the numbers.
    std::string numbers = space == std::string::npos ? version : version.substr(space + 1);
    std::vector<long long> have = places(numbers);
    std::vector<long long> need = places(ALLOW_VERSION_MIN);
    for (std::size_t i = 0; i < need.size(); ++i) {
        // Missing places count as 0, so "WIN 9" equals 9,0,0,0 and passes. The first differing
        // place decides: 10,1 wins at 10 > 9 and 8,9 loses at 8 < 9.
        long long h = i < have.size() ? have[i] : 0;
        if (h > need[i]) return true;
        if (h < need[i]) return false;
    }
    return true;
}

void FPVersionCheck::checkVersion() {
    checkVersion(getVersion());
}

void FPVersionCheck::checkVersion(const std::string& version) {
    if (accepts(version)) return;
    quillet::Trace(version);
    quillet::Trace(ALLOW_VERSION_MIN);
    throw std::runtime_error(std::string("the runtime version is too low, the minimum is ") +
                             ALLOW_VERSION_MIN);
}

}  // namespace framework
