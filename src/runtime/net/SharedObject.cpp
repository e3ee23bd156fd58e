/*
 * Keeps save records in memory and moves them to and from a SaveStore as JSON text. getLocal takes
 * an object from the registry or reads and parses it, the program edits data(), and flush dumps it
 * back. lastWritten_ holds the dump of the record last read or written, and flushAll compares
 * against it to find unsaved changes.
 */
#include "runtime/net/SharedObject.h"

#include <cmath>
#include <stdexcept>

#include "runtime/events/NetStatusEvent.h"
#include "runtime/net/MemorySaveStore.h"
#include "runtime/net/SaveName.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"
#include "runtime/utils/Json.h"

namespace rt {

namespace {
constexpr const char* kDateTag = "$date";

// The store and the live objects opened through it, keyed by (path, name). The map shares
// ownership, so an object outlives the callers that drop it.
struct Registry {
    std::shared_ptr<SaveStore> store = std::make_shared<MemorySaveStore>();
    std::map<std::pair<std::string, std::string>, std::shared_ptr<SharedObject>> live;
};
Registry& registry() {
    static constinit ServiceSlot<Registry> slot;
    return slot.get();
}
}  // namespace

std::shared_ptr<SharedObject> SharedObject::getLocal(const std::string& name,
                                                     const std::string& localPath) {
    auto& reg = registry();
    auto id = std::make_pair(localPath, name);
    if (auto it = reg.live.find(id); it != reg.live.end()) return it->second;
    std::string key = SaveName::fileName(localPath, name);
    if (key.empty() || !reg.store) return nullptr;
    std::optional<std::string> text = reg.store->read(key);
    // Nothing is registered on a refusal, so a later call asks the store again.
    if (!text) return nullptr;
    auto object = std::make_shared<SharedObject>(Token{}, name, localPath, key,
                                                 parseRecord(*text, "save " + name));
    // Dumping the parsed record, not keeping the text as read, stops spacing or key order in the
    // store from looking like a change. A corrupt record counts as "{}" here, so flushAll leaves
    // its stored text alone while the record stays empty.
    object->lastWritten_ = object->data_.dump();
    reg.live.emplace(id, object);
    return object;
}

nlohmann::json SharedObject::parseRecord(const std::string& text, const std::string& what) {
    if (text.empty()) return nlohmann::json::object();
    std::string problem = "is not a record";
    std::optional<nlohmann::json> value = Json::parseBounded(text, &problem);
    if (!value || !value->is_object()) {
        Log::write(what + " is corrupt (" + problem + "); starting empty");
        return nlohmann::json::object();
    }
    return std::move(*value);
}

void SharedObject::setStore(std::shared_ptr<SaveStore> store) {
    // Unflushed changes are not written first. An object that a caller still holds will flush to
    // the new store, because flush() looks the store up each time.
    registry().live.clear();
    registry().store = std::move(store);
}

std::shared_ptr<SaveStore> SharedObject::store() {
    return registry().store;
}

void SharedObject::flushAll() {
    auto live = registry().live;  // a pending report may reach into the registry
    for (auto& [id, object] : live) {
        // The depth test comes first so that a too-deep record is not dumped here; it goes on to
        // flush(), which throws, and the catch logs it.
        if (!Json::tooDeep(object->data_) && object->data_.dump() == object->lastWritten_) continue;
        try {
            object->flush();
        } catch (const std::exception& e) {
            Log::write("save " + object->name_ + " not written at exit: " + e.what());
        }
    }
}

void SharedObject::forgetAll() {
    registry().live.clear();
}

SharedObject::SharedObject(Token, std::string name, std::string path, std::string key,
                           nlohmann::json data)
    : name_(std::move(name)),
      path_(std::move(path)),
      key_(std::move(key)),
      data_(std::move(data)) {}

std::string SharedObject::flush(int) {
    auto store = registry().store;
    if (!store) throw std::runtime_error("Error #2130: Unable to flush SharedObject.");
    if (!data_.is_object())
        throw std::runtime_error("save " + name_ +
                                 ": the record was replaced by a non-record value");
    if (Json::tooDeep(data_))
        throw std::runtime_error("save " + name_ + ": the record nests deeper than " +
                                 std::to_string(Json::MAX_DEPTH) + " levels");
    std::string text = data_.dump();
    // The weak reference lets the object go while the store decides, and the report is then
    // dropped. The text is captured because data_ may change before the answer comes.
    std::weak_ptr<SharedObject> weak = std::static_pointer_cast<SharedObject>(strongRef());
    auto result = store->write(key_, text, [weak, text](bool written) {
        if (auto self = weak.lock()) self->reportPending(written, text);
    });
    switch (result) {
        case SaveStore::WriteResult::Written:
            lastWritten_ = std::move(text);
            return FLUSHED;
        case SaveStore::WriteResult::Pending:
            // lastWritten_ stays as it was, so flushAll still sees the change as unsaved until
            // reportPending brings a success.
            return PENDING;
        case SaveStore::WriteResult::Failed:
            break;
    }
    throw std::runtime_error("Error #2130: Unable to flush SharedObject.");
}

void SharedObject::reportPending(bool written, const std::string& text) {
    if (written) lastWritten_ = text;
    NetStatusEvent::Info info{written ? FLUSH_SUCCESS : FLUSH_FAILED, written ? "status" : "error"};
    dispatchEvent(std::make_shared<NetStatusEvent>(NetStatusEvent::NET_STATUS, false, false, info));
}

void SharedObject::clear() {
    data_ = nlohmann::json::object();
    lastWritten_.clear();
    if (auto store = registry().store) store->remove(key_);
}

nlohmann::json SharedObject::makeDate(double epochMs) {
    // dump() writes NaN and infinity as null, which dateOf would refuse after a reload, so they
    // become 0. makeDate(1500) gives {"$date":1500.0}.
    return nlohmann::json{{kDateTag, std::isfinite(epochMs) ? epochMs : 0.0}};
}

std::optional<double> SharedObject::dateOf(const nlohmann::json& value) {
    // Exactly one key is required, so {"$date":5,"x":1} stays an ordinary object.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find(kDateTag);
    if (it == value.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace rt
