/*
 * Defines the few static members that need storage and turns a prefix plus a number into a value
 * from the constant arrays.
 */
#include "tonvex/TonvexConst.h"

#include <stdexcept>

namespace tonvex {

std::weak_ptr<rt::Stage> TonvexConst::STAGE;
std::string TonvexConst::SEX;
std::string TonvexConst::DEFAULT_QUALITY = "medium";

const std::map<std::string, int, std::less<>> TonvexConst::DIFF_POINT{
    {"easy", 1000}, {"normal", 2000}, {"hard", 3000}};

namespace {

template <class T, std::size_t N>
double pick(const std::array<T, N>& family, int index, const std::string& name) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw std::out_of_range("TonvexConst has no member " + name);
    return static_cast<double>(family[static_cast<std::size_t>(index)]);
}

}  // namespace

double TonvexConst::byName(const std::string& prefix, int number) {
    const std::string name = prefix + std::to_string(number);
    if (prefix == "INTERFACE_X_") return pick(INTERFACE_X, number, name);
    if (prefix == "INTERFACE_Y_") return pick(INTERFACE_Y, number, name);
    if (prefix == "ROBOT_UI_X_") return pick(ROBOT_UI_X, number, name);
    if (prefix == "ROBOT_UI_Y_") return pick(ROBOT_UI_Y, number, name);
    // Unlocks are numbered from 1 while the array starts at 0: number 1 reads 2500, number 6 reads
    // 24000, and 0 or 7 throws.
    if (prefix == "UNLOCK_SCORE_") return pick(UNLOCK_SCORE, number - 1, name);
    throw std::out_of_range("TonvexConst has no member " + name);
}

}  // namespace tonvex
