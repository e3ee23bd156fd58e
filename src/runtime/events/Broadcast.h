#pragma once
#include <cstddef>
#include <string>

namespace rt {

class EventDispatcher;

// Registry of dispatchers that listen to a broadcast type, in order of first subscription.
class Broadcast {
public:
    static bool isBroadcastType(const std::string& type);

    // Sends a fresh event of `type` to every subscriber present now, in order; subscribers that
    // left before their turn are skipped, new ones wait for the next broadcast. `filter`, when
    // given, picks which subscribers receive it (the render event goes only to objects on the
    // display list). Each call is guarded: an exception is logged and the broadcast goes on.
    static void send(const std::string& type, bool (*filter)(EventDispatcher&) = nullptr);

    static std::size_t subscriberCount(const std::string& type);

private:
    friend class EventDispatcher;
    static void subscribe(const std::string& type, EventDispatcher* d);
    static void unsubscribe(const std::string& type, EventDispatcher* d);
};

}  // namespace rt
