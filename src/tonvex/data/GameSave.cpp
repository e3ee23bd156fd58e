/*
 * Opens the game's save object anew for each call and turns storage exceptions into a log line and
 * a plain result.
 */
#include "tonvex/data/GameSave.h"

#include <exception>
#include <stdexcept>

#include "runtime/net/SharedObject.h"
#include "runtime/system/Log.h"
#include "tonvex/TonvexConst.h"

namespace tonvex::data {

// A field stored as null gives the same result as a missing one.
nlohmann::json GameSave::read(const std::string& field, const std::string& what) {
    try {
        if (auto so = rt::SharedObject::getLocal(TonvexConst::GAME_NAME)) {
            const auto& record = so->data();
            if (record.is_object() && record.contains(field)) return record[field];
        }
    } catch (const std::exception& e) {
        rt::Log::write(what + " not read: " + e.what());
    }
    return nullptr;
}

bool GameSave::write(const std::string& field, nlohmann::json value, const std::string& what) {
    try {
        auto so = rt::SharedObject::getLocal(TonvexConst::GAME_NAME);
        // Thrown to reach the catch below, so a refused store is logged and reported like a failed
        // write.
        if (!so) throw std::runtime_error("storage refused");
        so->data()[field] = std::move(value);
        // Success is reported only after both flush and close went through without throwing.
        so->flush();
        so->close();
        return true;
    } catch (const std::exception& e) {
        rt::Log::write(what + " not saved: " + e.what());
        return false;
    }
}

}  // namespace tonvex::data
