#include "runtime/events/Broadcast.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/system/Log.h"
#include "runtime/system/ServiceSlot.h"

namespace rt {

namespace {

struct Subscriber {
    EventDispatcher* dispatcher;
    std::weak_ptr<void> alive;
    std::shared_ptr<bool> active;  // cleared when it unsubscribes, so a running broadcast skips it
};

constexpr std::array<const char*, 4> kBroadcastTypes = {Event::ENTER_FRAME, Event::RENDER,
                                                        Event::ACTIVATE, Event::DEACTIVATE};

using Registry = std::map<std::string, std::vector<Subscriber>, std::less<>>;

// The subscribers by type. Dispatchers held by other program-wide objects may still be let go
// and unsubscribe during exit; the slot serves them at any point of it.
Registry* registry() {
    static constinit ServiceSlot<Registry> slot;
    return &slot.get();
}

}  // namespace

bool Broadcast::isBroadcastType(const std::string& type) {
    return std::any_of(kBroadcastTypes.begin(), kBroadcastTypes.end(),
                       [&](const char* t) { return type == t; });
}

void Broadcast::subscribe(const std::string& type, EventDispatcher* d) {
    if (Registry* r = registry())
        (*r)[type].push_back(Subscriber{d, d->aliveToken(), std::make_shared<bool>(true)});
}

void Broadcast::unsubscribe(const std::string& type, EventDispatcher* d) {
    Registry* r = registry();
    if (!r) return;
    auto it = r->find(type);
    if (it == r->end()) return;
    auto& subs = it->second;
    for (auto s = subs.begin(); s != subs.end(); ++s) {
        if (s->dispatcher == d) {
            *s->active = false;
            subs.erase(s);
            return;
        }
    }
}

std::size_t Broadcast::subscriberCount(const std::string& type) {
    Registry* r = registry();
    if (!r) return 0;
    auto it = r->find(type);
    return it == r->end() ? 0 : it->second.size();
}

void Broadcast::send(const std::string& type, bool (*filter)(EventDispatcher&)) {
    Registry* r = registry();
    if (!r) return;
    auto it = r->find(type);
    if (it == r->end() || it->second.empty()) return;
    // One snapshot buffer per nesting level (a handler may run a tick itself), kept across
    // broadcasts so the frame loop does not allocate a list every tick. A deque, because a
    // nested broadcast adding a level must not move the buffers of the levels below it.
    static std::deque<std::vector<Subscriber>> buffers;
    static std::size_t depth = 0;
    if (buffers.size() <= depth) buffers.resize(depth + 1);
    std::vector<Subscriber>& snapshot = buffers[depth];
    snapshot.assign(it->second.begin(), it->second.end());
    ++depth;
    struct Leave {
        std::vector<Subscriber>& snapshot;
        ~Leave() {
            snapshot.clear();  // drop the references now, keep the capacity
            --depth;
        }
    } leave{snapshot};
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const Subscriber& s = snapshot[i];
        if (!*s.active || s.alive.expired()) continue;
        std::shared_ptr<Object> hold = s.dispatcher->strongRef();
        if (filter && !filter(*s.dispatcher)) continue;
        guarded(type.c_str(), [&] { s.dispatcher->dispatchAlone(type); });
    }
}

}  // namespace rt
