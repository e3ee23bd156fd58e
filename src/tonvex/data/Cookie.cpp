/*
 * Keeps the unlock flags in a nested JSON table inside a shared object. init() has to come first:
 * until it has opened the save, reads answer locked and changes are dropped. Unlocking alters the
 * table in memory, and flush() asks for it to be written.
 */
#include "tonvex/data/Cookie.h"

#include <exception>
#include <string>

#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"

namespace tonvex::data {

namespace {

// Robots count from 0 and clothes from 1, so the third robot's first cloth is under "robot2" and
// "cloth1".
std::string robotKey(int robot) {
    return "robot" + std::to_string(robot);
}
std::string clothKey(int cloth) {
    return "cloth" + std::to_string(cloth);
}

nlohmann::json lockedTable() {
    nlohmann::json table = nlohmann::json::object();
    for (int r = 0; r < Cookie::ROBOTS; ++r) {
        nlohmann::json robot = nlohmann::json::object();
        for (int c = 1; c <= Cookie::CLOTHES; ++c) robot[clothKey(c)] = false;
        table[robotKey(r)] = robot;
    }
    return table;
}

}  // namespace

Cookie& Cookie::instance() {
    static Cookie cookie{Guard{}};
    return cookie;
}

// A failed opening is logged, not thrown, and leaves so_ null, which the other methods check for.
void Cookie::init() {
    try {
        so_ = rt::SharedObject::getLocal(NAME, "/");
    } catch (const std::exception& e) {
        rt::Log::write(std::string("clothes save not opened: ") + e.what());
        so_.reset();
    }
    if (!so_) {
        rt::Log::write("clothes save not opened: every cloth reads as locked");
        return;
    }
    auto& record = so_->data();
    if (!record.is_object()) record = nlohmann::json::object();
    if (!record.contains(KEY)) {
        record[KEY] = lockedTable();
    } else if (!record[KEY].is_object()) {
        // A damaged table is left as it is here; unlockAvatar() replaces it when something is
        // unlocked.
        rt::Log::write("clothes save: the avatar table is damaged; missing clothes read as locked");
    }
}

// Looks keys up with find, so asking about a missing robot or cloth adds nothing to the save.
bool Cookie::isAvatarEnable(int robot, int cloth) const {
    if (!so_) return false;
    const auto& record = so_->data();
    if (!record.is_object()) return false;
    auto table = record.find(KEY);
    if (table == record.end() || !table->is_object()) return false;
    auto r = table->find(robotKey(robot));
    if (r == table->end() || !r->is_object()) return false;
    auto c = r->find(clothKey(cloth));
    return c != r->end() && c->is_boolean() && c->get<bool>();
}

void Cookie::unlockAvatar(int robot, int cloth) {
    if (!so_) return;
    auto& record = so_->data();
    if (!record.is_object()) record = nlohmann::json::object();
    // The [] operator adds a null for a missing key, which the object check then turns into an
    // empty table, keeping intact entries.
    auto& table = record[KEY];
    if (!table.is_object()) table = nlohmann::json::object();
    auto& r = table[robotKey(robot)];
    if (!r.is_object()) r = nlohmann::json::object();
    r[clothKey(cloth)] = true;
}

void Cookie::flush() {
    if (!so_) return;
    try {
        so_->flush();
    } catch (const std::exception& e) {
        rt::Log::write(std::string("clothes save not written: ") + e.what());
    }
}

// Needs all 6 * 6 = 36 flags; a missing or damaged one counts as locked, so the answer is then
// false.
bool Cookie::checkAllUnlocked() const {
    int count = 0;
    for (int r = 0; r < ROBOTS; ++r) {
        for (int c = 1; c <= CLOTHES; ++c) count += isAvatarEnable(r, c) ? 1 : 0;
    }
    return count == ROBOTS * CLOTHES;
}

// Lets go of the save object without flushing; reads then answer locked until init() is called
// again.
void Cookie::del() {
    so_.reset();
}

void Cookie::clear() {
    if (so_) so_->clear();
}

}  // namespace tonvex::data
